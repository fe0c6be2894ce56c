#include "engine/render/strip_reading.h"

#include "engine/render/gpu.h"

StripReading::StripReading(TexturePtr texture, int strips)
    : texture_(std::move(texture)),
      rowsPerStrip_((texture_->Height() + strips - 1) / std::max(strips, 1)),
      pixels_(texture_->Width(), texture_->Height()) {}

void StripReading::ReadNext() {
  if (IsDone()) return;
  const int rows = std::min(rowsPerStrip_, pixels_.height - nextRow_);
  const Pixels strip = Gpu::Get().ReadPremultiplied(*texture_, nextRow_, rows);
  std::ranges::copy(strip.data, pixels_.data.begin() + std::ptrdiff_t(nextRow_) * pixels_.width);
  nextRow_ += rows;
}
