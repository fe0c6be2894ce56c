#pragma once

#include <array>

#include "bake/pictures/sheet.h"

/// A rectangle with y down.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

/// All that is needed to draw one picture of a sheet. Lengths are in SVG units.
struct Picture {
  Place place;
  std::string id;
  std::string drawing;
  std::optional<Box> box;  ///< None: cropped to the ink.
  double scale = 1;
  std::array<double, 4> slice = {};  ///< Left, top, right, bottom.
};

/// Throws BakeError for a faulty `data-` attribute.
std::vector<Picture> PicturesOf(const Sheet& sheet);
