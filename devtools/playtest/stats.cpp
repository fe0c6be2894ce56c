/*
 * Gathers the figures of each frame of a run and sums them up as one line of JSON. `AddFrame`
 * comes first and says whether the frame is timed; the stage then adds its driver work and late
 * pictures only if so. Percentiles are worked out in `Summary`, from samples kept for the whole
 * run.
 */
#include "playtest/stats.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "engine/render/texture_stream.h"
#include "engine/scene/scene_switch.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

double ProcessorTimeMs() { return 1000.0 * std::clock() / CLOCKS_PER_SEC; }

// Loading the libraries comes before any of our code; the processor time used so far stands in for it.
const auto kProcessStart = std::chrono::steady_clock::now() - Milliseconds(ProcessorTimeMs());

// Takes a copy, as `nth_element` reorders it. Of 200 samples, 99 percent gives index 198.
// `percent` must stay below 100, or `nth` would be the end.
double Percentile(std::vector<float> samples, int percent) {
  if (samples.empty()) return 0;
  const auto nth = samples.begin() + samples.size() * percent / 100;
  std::nth_element(samples.begin(), nth, samples.end());
  return *nth;
}

double PeakMemoryMb() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in kilobytes.
  return usage.ru_maxrss / 1024.0;
}

}  // namespace

double ElapsedMs() { return Milliseconds(std::chrono::steady_clock::now() - kProcessStart).count(); }

bool Stats::AddFrame(double frameMs, double drawMs) {
  // The very first frame is the software driver's first draw, and loads the first scene at its end: it is part
  // of the start, and a figure of its own.
  if (++frames_ == 1) {
    windowFrameMs_ = frameMs;
    return false;
  }
  // Time since the process started, taken once the second frame is over, so it holds the whole
  // launch.
  if (frames_ == 2) firstFrameMs_ = ElapsedMs();
  frameMs_.push_back(frameMs);
  updateMs_.push_back(frameMs - drawMs);
  return true;
}

void Stats::AddWork(const GpuWork& work) {
  // A value of 2 means the pixels filled would cover the screen twice.
  screenfuls_.push_back(work.pixelsFilled / (kScreenWidth * kScreenHeight));
  mostReadBack_ = std::max(mostReadBack_, work.bytesReadBack);
  if (work.bytesReadBack > 0) ++framesReadingBack_;
}

bool Stats::AddLateBytes(std::size_t bytes) {
  if (bytes <= kHeavyLateBytes) return false;
  ++heavyLateFrames_;
  return true;
}

// `frames` counts the first frame too, so once a frame has run it is one more than the frame
// samples behind the percentiles.
std::string Stats::Summary() const {
  return fmt::format(
      R"({{"frames": {}, "update_ms_p99": {:.3f}, "frame_ms_p50": {:.3f}, "frame_ms_p99": {:.3f}, )"
      R"("frame_ms_max": {:.1f}, "dropped_frames": {}, "late_pictures": {}, )"
      R"("heavy_late_frames": {}, )"
      R"("scene_load_ms_max": {:.1f}, "first_frame_ms": {:.1f}, "window_frame_ms": {:.1f}, )"
      R"("screenfuls_p50": {:.2f}, "screenfuls_p99": {:.2f}, "screenfuls_max": {:.2f}, )"
      R"("frames_reading_back": {}, "read_back_mb_max": {:.2f}, "peak_rss_mb": {:.1f}}})",
      frames_, Percentile(updateMs_, 99), Percentile(frameMs_, 50), Percentile(frameMs_, 99),
      frameMs_.empty() ? 0.0 : *std::ranges::max_element(frameMs_),
      std::ranges::count_if(frameMs_, [](float ms) { return ms > kDroppedFrameMs; }),
      TextureStream::Get().LatePictures(), heavyLateFrames_, LongestSceneLoadMs(), firstFrameMs_,
      windowFrameMs_, Percentile(screenfuls_, 50), Percentile(screenfuls_, 99),
      screenfuls_.empty() ? 0.0 : *std::ranges::max_element(screenfuls_), framesReadingBack_,
      mostReadBack_ / 1e6, PeakMemoryMb());
}
