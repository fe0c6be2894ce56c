#pragma once

#include <vector>

#include "engine/render/pixels.h"

/// Where a large, mostly clear picture holds ink, as rectangles in texture coordinates that together cover
/// every pixel that is not clear and those that filtering reads beside them. Without a graphics card a clear
/// pixel costs as much to draw as any other, so such a picture is drawn as these parts alone. Empty when the
/// picture is small or mostly ink, and is best drawn whole.
std::vector<Rect> FindInkParts(const Pixels& pixels);
