/*
 * Sends each strip to OpenGL and keeps a copy in memory, counting rows to know when all are in.
 */
#include "engine/render/strip_upload.h"

#include "engine/render/gpu.h"

StripUpload::StripUpload(int width, int height)
    : texture_(Texture::ForStrips(width, height)), pixels_(texture_->Width(), texture_->Height()) {}

void StripUpload::Add(const Strip& strip) {
  if (strip.rows.data.empty()) return;
  Gpu::Get().UploadRows(*texture_, strip.rows, strip.firstRow);
  std::ranges::copy(strip.rows.data, pixels_.data.begin() + std::ptrdiff_t(strip.firstRow) * pixels_.width);
  // Counts rows without noting which, so each strip must be added just once.
  rowsIn_ += strip.rows.height;
}
