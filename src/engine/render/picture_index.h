#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/render/picture.h"

/// What the bake wrote down about a picture, so that it can be used without being decoded.
struct PictureEntry {
  int width, height;
  Vec2 pivot;  ///< In pixels from the top left.
  float scale;
  bool opaque;
  Slice slice;
};

/// Every baked picture by name; read on first use.
const std::map<std::string, PictureEntry, std::less<>>& PictureIndex();

std::filesystem::path PictureFile(std::string_view name);
