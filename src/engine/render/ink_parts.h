#pragma once

#include <vector>

#include "engine/render/pixels.h"

/// Where a large, mostly clear picture holds ink, as rectangles in texture coordinates that together cover
/// every pixel that is not clear and those that filtering reads beside them. Without a graphics card a clear
/// pixel costs as much to draw as any other, so such a picture is drawn as these parts alone. Empty when the
/// picture is small or mostly ink, and is best drawn whole.
std::vector<Rect> FindInkParts(const Pixels& pixels);

/// The rows at the picture's top or bottom edge, whichever holds more, that are wholly opaque and that smooth
/// filtering blends only with each other, in texture coordinates: what it hides wherever it is drawn. Empty
/// if there are none.
Rect FindOpaqueBand(const Pixels& pixels);
