#pragma once

#include "bake/pictures/bitmap.h"

/// A drawn picture. The pivot is in pixels from the top left, and may lie outside.
struct Raster {
  Bitmap bitmap;
  double pivotX = 0, pivotY = 0;
};

/// Throws BakeError if the picture is empty, too large or cannot be drawn.
Raster Rasterise(const Picture& picture);
