/*
 * Wraps a cairo image surface, and measures, crops and writes its pixels. Ink, IsOpaque and
 * WritePacked read through Pixels, which gives each pixel as one number with alpha in the top byte
 * and the colours already multiplied by it. WritePacked divides the alpha out again before it
 * packs the picture.
 */
#include "bake/pictures/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <span>

#include "engine/render/packed_picture.h"

namespace {

void Check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

// Rows of 32-bit pixels have no padding.
std::span<const uint32_t> Pixels(const Bitmap& bitmap) {
  // Cairo may hold drawing back until a flush, so the data is read only after it. The span is good
  // only as long as the surface lives.
  cairo_surface_flush(bitmap.Surface());
  return {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(bitmap.Surface())),
          static_cast<size_t>(bitmap.Width()) * bitmap.Height()};
}

uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

}  // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
  // Cairo reports failure through the status of the surface, not through a null pointer.
  Check(cairo_surface_status(Surface()));
}

std::optional<Box> Bitmap::Ink() const {
  const auto pixels = Pixels(*this);
  const int width = Width(), height = Height();
  // The box starts inside out, so the first pixel with ink sets all four edges. Right and bottom
  // are exclusive: ink in columns 3 to 5 gives left 3, right 6 and width 3. Hence right is still 0
  // only if there was no ink.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (Alpha(pixels[y * width + x]) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return std::nullopt;
  return Box{double(left), double(top), double(right - left), double(bottom - top)};
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(Pixels(*this), [](uint32_t pixel) { return Alpha(pixel) == 255; });
}

Bitmap Bitmap::Cropped(const Box& box) const {
  Bitmap part(box.width, box.height);
  const Pen pen = part.NewPen();
  // The negative offset puts the corner of the box at the origin of the part.
  cairo_set_source_surface(pen.get(), Surface(), -box.x, -box.y);
  cairo_paint(pen.get());
  return part;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
  Check(cairo_surface_write_to_png(Surface(), file.c_str()));
}

// As cairo's own PNG writer does it, so that the game sees the same pixels either way.
void Bitmap::WritePacked(const std::filesystem::path& file) const {
  std::vector<uint8_t> rgba;
  rgba.reserve(size_t(Width()) * Height() * 4);
  for (const uint32_t pixel : Pixels(*this)) {
    const uint32_t alpha = Alpha(pixel);
    const auto straight = [&](int shift) {
      const uint32_t channel = pixel >> shift & 0xff;
      // Adding half of alpha rounds to the nearest: channel 64 at alpha 128 gives (16320 + 64) /
      // 128 = 128. Alpha 0 is kept out of the division.
      return uint8_t(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
    };
    rgba.insert(rgba.end(), {straight(16), straight(8), straight(0), uint8_t(alpha)});
  }
  const auto packed = PackedPicture::Pack({Width(), Height()}, rgba);
  std::ofstream out(file, std::ios::binary);
  if (!out.write(reinterpret_cast<const char*>(packed.data()), packed.size()).flush())
    throw std::runtime_error("Cannot write " + file.string());
}
