#include "engine/render/texture_stream.h"

#include "engine/render/gpu.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kBudget = 40 * kMegabyte;
constexpr std::size_t kBytesPerFrame = 2 * kMegabyte;
constexpr long kFramesUntilStale = 300;

std::size_t BytesOf(const Texture& texture) { return sizeof(Rgba) * texture.Width() * texture.Height(); }

}  // namespace

TextureStream& TextureStream::Get() {
  static TextureStream stream;
  return stream;
}

void TextureStream::Add(const TexturePtr& texture) {
  if (entries_.size() == entries_.capacity()) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.texture.expired(); });
  }
  entries_.push_back({texture});
}

void TextureStream::Advance() {
  if (decoding_.valid()) {
    if (decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    UploadDecoded();
  }
  const std::size_t held = DropStale();
  if (held < kBudget) DecodeNext(std::min(kBudget - held, kBytesPerFrame));
}

std::vector<TextureStream::Job> TextureStream::Decode(std::vector<Job> jobs) {
  for (Job& job : jobs) {
    job.pixels = Pixels::Load(job.file);
    if (job.pixels) job.pixels->Premultiply();
  }
  return jobs;
}

void TextureStream::UploadDecoded() {
  for (const Job& job : decoding_.get()) {
    const TexturePtr texture = job.texture.lock();
    if (texture && !texture->id_ && job.pixels) Gpu::Get().Upload(*texture, *job.pixels);
  }
}

std::size_t TextureStream::DropStale() {
  std::size_t held = 0;
  TexturePtr stalest;
  for (const Entry& entry : entries_) {
    const TexturePtr texture = entry.texture.lock();
    if (!texture || !texture->id_) continue;
    held += BytesOf(*texture);
    if (texture->lastDrawn_ >= 0 && (!stalest || texture->lastDrawn_ < stalest->lastDrawn_))
      stalest = texture;
  }
  if (held < kBudget || !stalest || Gpu::Get().FramesShown() - stalest->lastDrawn_ < kFramesUntilStale)
    return held;
  Gpu::Free(*stalest);
  return held - BytesOf(*stalest);
}

void TextureStream::DecodeNext(std::size_t room) {
  std::vector<Job> jobs;
  std::size_t bytes = 0;
  for (Entry& entry : entries_) {
    if (bytes >= room) break;
    const TexturePtr texture = std::exchange(entry.tried, true) ? nullptr : entry.texture.lock();
    if (!texture || texture->lastDrawn_ >= 0) continue;
    jobs.push_back({texture, texture->file_});
    bytes += BytesOf(*texture);
  }
  if (!jobs.empty()) decoding_ = std::async(std::launch::async, Decode, std::move(jobs));
}
