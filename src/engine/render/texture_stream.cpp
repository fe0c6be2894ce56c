#include "engine/render/texture_stream.h"

#include <atomic>

#include "engine/core/clock.h"
#include "engine/core/heap.h"
#include "engine/render/gpu.h"
#include "engine/render/ink_parts.h"
#include "engine/scene/scene_switch.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kBudget = 38 * kMegabyte;
constexpr std::size_t kBytesPerFrame = 2 * kMegabyte;
// The most that may wait to be drawn for the first time, so as not to push out what is drawn now and then.
constexpr std::size_t kMostAhead = 14 * kMegabyte;
constexpr long kFramesUntilStale = 30;
// A picture decoded ahead that has waited a minute without being drawn is most likely one that a choice
// passed by, such as a colour not picked: it may go before what is known to come.
constexpr long kFramesUntilUnwanted = 3600;
// What is foreseen shows within a few seconds: till then it stays, as what is drawn does.
constexpr long kFramesForeseen = 360;
constexpr std::size_t kDecoders = 4;
// What a new scene catches up on is decoded in parts of this size.
constexpr std::size_t kBatch = 4 * kMegabyte;

// With its mipmaps, which take a third more, if it has them.
std::size_t BytesOf(const Texture& texture) {
  const std::size_t bytes = sizeof(Rgba) * texture.Width() * texture.Height();
  return texture.HasMipmaps() ? bytes + bytes / 3 : bytes;
}

}  // namespace

TextureStream& TextureStream::Get() {
  static TextureStream stream;
  return stream;
}

TextureStream::TextureStream() {
  OnSceneBuilt().Add(Unowned([this] {
    // What the new scene foresaw as it was built is its own.
    std::vector<TexturePtr> foreseenByIt;
    std::ranges::copy_if(foreseen_, std::back_inserter(foreseenByIt),
                         [](const TexturePtr& texture) { return texture->foreseenAt_ == Clock::Frame(); });
    LetGoOfKept();
    Foresee(foreseenByIt);
    CatchUp();
  }));
}

void TextureStream::Add(const TexturePtr& texture) {
  if (entries_.size() == entries_.capacity()) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.texture.expired(); });
  }
  entries_.push_back({texture});
}

void TextureStream::LetGoOfKept() {
  kept_.clear();
  for (const TexturePtr& texture : foreseen_) texture->isForeseen_ = false;
  foreseen_.clear();
  trimAfter_ = -1;
}

void TextureStream::LetGoOfStale() { MakeRoom(0, 0); }

void TextureStream::Prepare(std::span<const DrawState> states) {
  std::vector<Job> jobs;
  const auto prepare = [&](const TexturePtr& texture, Sampling sampling) {
    if (!texture || texture->file_.empty()) return;
    if (sampling == Sampling::Shrunk) texture->wantsMipmaps_ = true;
    texture->isForeseen_ = false;
    const long last = std::exchange(texture->lastDrawn_, Clock::Frame());
    if (last >= 0 && Clock::Frame() - last >= kFramesUntilStale) texture->comesBack_ = true;
    if (last == Clock::Frame() || texture->id_) return;
    jobs.push_back(JobFor(texture));
    // While a window is drawn, the mipmaps follow beside the coming frames; till then it is drawn smooth.
    if (isDrawingWindow_) jobs.back().withMipmaps = false;
  };
  for (const DrawState& state : states) {
    prepare(state.texture, state.sampling);
    prepare(state.mask, Sampling::Smooth);
    prepare(state.reveal, Sampling::Smooth);
  }
  TakeInWhatIsDecodingAhead(jobs);
  if (jobs.empty()) return;
  latePictures_ += jobs.size();
  if (isCountingLateOnes_) {
    for (const Job& job : jobs) lateOnes_.emplace_back(job.texture.lock()->name, job.bytes);
  }
  MakeRoom(TotalBytes(jobs), kBudget);
  // Left to the next frame, which has less to do.
  if (isDrawingWindow_)
    trimAfter_ = Clock::Frame();
  else
    TrimHeap();
  Decode(jobs);
  Upload(jobs);
}

void TextureStream::TakeInWhatIsDecodingAhead(std::vector<Job>& jobs) {
  if (!decodingAhead_.valid()) return;
  const auto isAhead = [&](const Job& job) {
    return std::ranges::any_of(ahead_,
                               [&](const Job& ahead) { return ahead.texture.lock() == job.texture.lock(); });
  };
  if (std::ranges::none_of(jobs, isAhead)) return;
  if (isCountingLateOnes_ && decodingAhead_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    for (const Job& job : jobs)
      if (isAhead(job)) lateOnes_.emplace_back(job.texture.lock()->name + " (waited for)", job.bytes);
  }
  // What is left of a picture's decoding takes less time than decoding it again.
  FinishDecodingAhead();
  std::erase_if(jobs, [](const Job& job) {
    const TexturePtr texture = job.texture.lock();
    return !texture || texture->id_;
  });
}

void TextureStream::Foresee(std::span<const TexturePtr> textures) {
  if (!isDrawingWindow_) return;
  for (const TexturePtr& texture : textures) {
    if (!texture || texture->file_.empty()) continue;
    // One still held is kept as if just drawn, or just decoded ahead, so that the budget lets older ones go
    // first.
    if (texture->id_) (texture->lastDrawn_ >= 0 ? texture->lastDrawn_ : texture->decodedAt_) = Clock::Frame();
    if (texture->id_ || std::exchange(texture->isForeseen_, true)) continue;
    texture->foreseenAt_ = Clock::Frame();
    foreseen_.push_back(texture);
  }
}

void TextureStream::Advance() {
  isDrawingWindow_ = true;
  if (trimAfter_ >= 0 && Clock::Frame() > trimAfter_) {
    trimAfter_ = -1;
    TrimHeap();
  }
  if (decodingAhead_.valid()) {
    if (decodingAhead_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    FinishDecodingAhead();
  }
  if (!HasWork()) return;
  // What is foreseen will be decoded anyway when it shows, room or not; the rest waits for room.
  const bool hasRoom = MakeRoom(kBytesPerFrame, kBudget);
  if (!hasRoom && foreseen_.empty()) return;
  ahead_ = TakeNextJobs(kBytesPerFrame, hasRoom ? kMostAhead - std::min(BytesAhead(), kMostAhead) : 0);
  TrimHeap();
  decodingAhead_ = std::async(std::launch::async, Decode, std::span(ahead_));
}

void TextureStream::CatchUp() {
  if (!isDrawingWindow_) return;
  if (decodingAhead_.valid()) FinishDecodingAhead();
  // So that few decoded pictures wait at once beside their copies in OpenGL.
  for (std::size_t ahead = 0; ahead < kMostAhead;) {
    std::vector<Job> jobs = TakeNextJobs(kBatch, kMostAhead - ahead);
    if (jobs.empty()) return;
    const std::size_t bytes = TotalBytes(jobs);
    ahead += bytes;
    MakeRoom(bytes, kBudget);
    TrimHeap();
    Decode(jobs);
    Upload(jobs);
  }
}

TextureStream::Job TextureStream::JobFor(const TexturePtr& texture) {
  return {texture, texture->file_, BytesOf(*texture), texture->wantsMipmaps_};
}

void TextureStream::Decode(std::span<Job> jobs) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      std::optional<Pixels> pixels = Pixels::Load(jobs[i].file);
      if (!pixels) continue;
      jobs[i].inkParts = FindInkParts(*pixels);
      jobs[i].opaqueBand = FindOpaqueBand(*pixels);
      pixels->Premultiply();
      jobs[i].levels.push_back(std::move(*pixels));
      while (jobs[i].withMipmaps && jobs[i].levels.back().data.size() > 1)
        jobs[i].levels.push_back(jobs[i].levels.back().Halved());
    }
  };
  std::vector<std::future<void>> others;
  while (others.size() + 1 < std::min(jobs.size(), kDecoders))
    others.push_back(std::async(std::launch::async, work));
  work();
}

void TextureStream::Upload(std::span<Job> jobs) {
  for (Job& job : jobs) {
    const std::vector<Pixels> levels = std::exchange(job.levels, {});
    const TexturePtr texture = job.texture.lock();
    if (!texture || levels.empty()) continue;
    texture->inkParts_ = job.inkParts;
    texture->opaqueBand_ = job.opaqueBand;
    if (!texture->id_) {
      Gpu::Get().Upload(*texture, levels.front(), std::span(levels).subspan(1));
      texture->decodedAt_ = Clock::Frame();
      if (std::ranges::find(kept_, texture) == kept_.end()) kept_.push_back(texture);
    }
    if (levels.size() > 1 && !texture->hasMipmaps_)
      Gpu::Get().AddMipmaps(*texture, std::span(levels).subspan(1));
  }
}

bool TextureStream::HasWork() const {
  const auto lacksMipmaps = [](const Entry& entry) {
    const TexturePtr texture = entry.texture.lock();
    return texture && texture->id_ && texture->LacksMipmaps();
  };
  return !foreseen_.empty() || std::ranges::any_of(entries_, lacksMipmaps) ||
         (!std::ranges::all_of(entries_, &Entry::tried) && BytesAhead() < kMostAhead);
}

std::size_t TextureStream::BytesAhead() const {
  std::size_t bytes = 0;
  for (const Entry& entry : entries_) {
    const TexturePtr texture = entry.texture.lock();
    if (texture && texture->id_ && texture->lastDrawn_ < 0) bytes += BytesOf(*texture);
  }
  return bytes;
}

bool TextureStream::MakeRoom(std::size_t bytes, std::size_t budget) {
  std::vector<TexturePtr> stale;
  for (const Entry& entry : entries_) {
    const TexturePtr texture = entry.texture.lock();
    if (!texture || !texture->id_) continue;
    bytes += BytesOf(*texture);
    if (DropRank(*texture) >= 0) stale.push_back(texture);
  }
  std::ranges::sort(stale, {}, [](const TexturePtr& texture) {
    return std::pair(DropRank(*texture), texture->lastDrawn_ < 0 ? texture->decodedAt_ : texture->lastDrawn_);
  });
  for (const TexturePtr& texture : stale) {
    if (bytes <= budget) break;
    bytes -= BytesOf(*texture);
    Drop(*texture);
  }
  return bytes <= budget;
}

// Pictures that come back again and again, such as those of what ends every step, are dropped last, and so
// are those foreseen for a showing that has not come yet; those decoded ahead and long passed by go before
// them. Pictures drawn lately, or decoded ahead lately, are not dropped at all.
int TextureStream::DropRank(const Texture& texture) {
  if (texture.lastDrawn_ < 0) return Clock::Frame() - texture.decodedAt_ >= kFramesUntilUnwanted ? 1 : -1;
  const long sinceDrawn = Clock::Frame() - texture.lastDrawn_;
  if (sinceDrawn < (texture.isForeseen_ ? kFramesForeseen : kFramesUntilStale)) return -1;
  return texture.comesBack_ || texture.isForeseen_ ? 2 : 0;
}

void TextureStream::Drop(Texture& texture) {
  Gpu::Free(texture);
  // Let go before it showed, it may be foreseen again: else, hidden under a cover, it would not be.
  texture.isForeseen_ = false;
  std::erase_if(kept_, [&](const TexturePtr& kept) { return kept.get() == &texture; });
}

// The mipmaps missing from what is drawn come first, then what is foreseen, then the pictures not yet drawn,
// up to `most` bytes in all and `mostAhead` of the last.
std::vector<TextureStream::Job> TextureStream::TakeNextJobs(std::size_t most, std::size_t mostAhead) {
  std::vector<Job> jobs;
  std::size_t bytes = 0;
  for (const Entry& entry : entries_) {
    const TexturePtr texture = entry.texture.lock();
    if (!texture || !texture->id_ || !texture->LacksMipmaps()) continue;
    jobs.push_back(JobFor(texture));
    bytes += jobs.back().bytes;
    if (bytes >= most) return jobs;
  }
  // Those foreseen need no room ahead: they are as good as drawn.
  while (!foreseen_.empty() && bytes < most) {
    const TexturePtr texture = foreseen_.front();
    foreseen_.erase(foreseen_.begin());
    if (texture->id_) continue;
    // So that the budget keeps it as long as one just drawn, and it outlives its decoding.
    texture->lastDrawn_ = Clock::Frame();
    kept_.push_back(texture);
    jobs.push_back(JobFor(texture));
    bytes += jobs.back().bytes;
  }
  std::size_t ahead = 0;
  for (Entry& entry : entries_) {
    if (bytes >= most || ahead >= mostAhead) break;
    const TexturePtr texture = std::exchange(entry.tried, true) ? nullptr : entry.texture.lock();
    if (!texture || texture->lastDrawn_ >= 0 || texture->id_) continue;
    jobs.push_back(JobFor(texture));
    bytes += jobs.back().bytes;
    ahead += jobs.back().bytes;
  }
  return jobs;
}

std::size_t TextureStream::TotalBytes(std::span<const Job> jobs) {
  std::size_t bytes = 0;
  for (const Job& job : jobs) bytes += job.bytes;
  return bytes;
}

void TextureStream::FinishDecodingAhead() {
  decodingAhead_.get();
  std::vector<Job> decoded = std::exchange(ahead_, {});
  Upload(decoded);
}
