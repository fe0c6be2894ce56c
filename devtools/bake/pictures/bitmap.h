#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "bake/pictures/picture.h"

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels to draw on, clear at first.
class Bitmap {
 public:
  Bitmap(int width, int height);

  int Width() const { return cairo_image_surface_get_width(Surface()); }
  int Height() const { return cairo_image_surface_get_height(Surface()); }
  cairo_surface_t* Surface() const { return surface_.get(); }
  Pen NewPen() { return {cairo_create(Surface()), cairo_destroy}; }

  /// The smallest box around the pixels that are not clear; none if all are.
  std::optional<Box> Ink() const;
  bool IsOpaque() const;
  Bitmap Cropped(const Box& box) const;
  /// Writes straight alpha.
  void WritePng(const std::filesystem::path& file) const;
  /// The same, in the form the game reads fastest.
  void WritePacked(const std::filesystem::path& file) const;

 private:
  std::shared_ptr<cairo_surface_t> surface_;
};
