#pragma once

#include <array>

#include "engine/render/pixels.h"

// A grey has hue 0 and saturation 0.

/// Hue in degrees, then value from 0 to 255, then saturation from 0 to 1.
std::array<float, 3> RGBConvertToHSV(Rgba color);
/// Hue in degrees, then saturation and value, both from 0 to 1.
std::array<float, 3> rgb2hsv(Rgba color);
