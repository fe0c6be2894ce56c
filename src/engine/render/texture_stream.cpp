#include "engine/render/texture_stream.h"

#include <atomic>

#include "engine/core/clock.h"
#include "engine/core/heap.h"
#include "engine/render/gpu.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kBudget = 38 * kMegabyte;
constexpr std::size_t kBytesPerFrame = 2 * kMegabyte;
// The most that may wait to be drawn for the first time, so as not to push out what is drawn now and then.
constexpr std::size_t kMostAhead = 14 * kMegabyte;
constexpr long kFramesUntilStale = 30;
constexpr std::size_t kDecoders = 4;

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

void TextureStream::Prepare(std::span<const TexturePtr> textures) {
  std::vector<Job> jobs;
  std::size_t bytes = 0;
  for (const TexturePtr& texture : textures) {
    const bool isRepeated = std::exchange(texture->lastDrawn_, Clock::Frame()) == Clock::Frame();
    if (isRepeated || texture->id_ || texture->file_.empty()) continue;
    jobs.push_back({texture, texture->file_});
    bytes += BytesOf(*texture);
  }
  if (jobs.empty()) return;
  MakeRoom(bytes);
  TrimHeap();
  Decode(jobs);
  Upload(jobs);
}

void TextureStream::Advance() {
  if (decodingAhead_.valid()) {
    if (decodingAhead_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    decodingAhead_.get();
    Upload(std::exchange(ahead_, {}));
  }
  if (std::ranges::all_of(entries_, &Entry::tried) || BytesAhead() >= kMostAhead) return;
  if (!MakeRoom(kBytesPerFrame)) return;
  TrimHeap();
  ahead_ = TakeNextJobs();
  decodingAhead_ = std::async(std::launch::async, Decode, std::span(ahead_));
}

void TextureStream::Decode(std::span<Job> jobs) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      jobs[i].pixels = Pixels::Load(jobs[i].file);
      if (jobs[i].pixels) jobs[i].pixels->Premultiply();
    }
  };
  std::vector<std::future<void>> others;
  while (others.size() + 1 < std::min(jobs.size(), kDecoders))
    others.push_back(std::async(std::launch::async, work));
  work();
}

void TextureStream::Upload(std::span<const Job> jobs) {
  for (const Job& job : jobs) {
    const TexturePtr texture = job.texture.lock();
    if (texture && !texture->id_ && job.pixels) Gpu::Get().Upload(*texture, *job.pixels);
  }
}

std::size_t TextureStream::BytesAhead() const {
  std::size_t bytes = 0;
  for (const Entry& entry : entries_) {
    const TexturePtr texture = entry.texture.lock();
    if (texture && texture->id_ && texture->lastDrawn_ < 0) bytes += BytesOf(*texture);
  }
  return bytes;
}

bool TextureStream::MakeRoom(std::size_t bytes) {
  std::vector<TexturePtr> stale;
  for (const Entry& entry : entries_) {
    const TexturePtr texture = entry.texture.lock();
    if (!texture || !texture->id_) continue;
    bytes += BytesOf(*texture);
    if (texture->lastDrawn_ >= 0 && Clock::Frame() - texture->lastDrawn_ >= kFramesUntilStale)
      stale.push_back(texture);
  }
  std::ranges::sort(stale, {}, &Texture::lastDrawn_);
  for (const TexturePtr& texture : stale) {
    if (bytes <= kBudget) break;
    bytes -= BytesOf(*texture);
    Gpu::Free(*texture);
  }
  return bytes <= kBudget;
}

std::vector<TextureStream::Job> TextureStream::TakeNextJobs() {
  std::vector<Job> jobs;
  std::size_t bytes = 0;
  for (Entry& entry : entries_) {
    if (bytes >= kBytesPerFrame) break;
    const TexturePtr texture = std::exchange(entry.tried, true) ? nullptr : entry.texture.lock();
    if (!texture || texture->lastDrawn_ >= 0) continue;
    jobs.push_back({texture, texture->file_});
    bytes += BytesOf(*texture);
  }
  return jobs;
}
