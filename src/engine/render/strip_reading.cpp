/*
 * Reads a texture in strips from row 0 on, keeping its place in `nextRow_` between calls.
 */
#include "engine/render/strip_reading.h"

#include "engine/render/gpu.h"

// Rounds up: 10 rows in 4 strips come as 3, 3, 3 and 1.
StripReading::StripReading(TexturePtr texture, int strips)
    : texture_(std::move(texture)), rowsPerStrip_((texture_->Height() + strips - 1) / std::max(strips, 1)) {}

Strip StripReading::ReadNext() {
  const int rows = std::min(rowsPerStrip_, texture_->Height() - nextRow_);
  // Past the end comes a strip without rows, which `StripUpload::Add` skips.
  if (rows <= 0) return {nextRow_, Pixels(texture_->Width(), 0)};
  Strip strip{nextRow_, Gpu::Get().ReadPremultiplied(*texture_, nextRow_, rows)};
  nextRow_ += rows;
  return strip;
}
