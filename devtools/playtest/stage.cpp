#include "playtest/stage.h"

#include <fmt/format.h>

#include <chrono>

#include "app/start_up.h"
#include "engine/audio/sound_record.h"
#include "engine/core/clock.h"
#include "engine/core/heap.h"
#include "engine/core/run_state.h"
#include "engine/render/gpu.h"
#include "engine/render/screen_drawing.h"
#include "engine/render/texture_stream.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_switch.h"
#include "playtest/script.h"

namespace {

namespace fs = std::filesystem;

// The time the game gives each frame, and sleeps out once it is drawn.
constexpr auto kFrameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(Clock::kStep));

// Seconds since 1970, to set a dropped frame beside what else the machine was doing then.
double WallClockSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

int FramesIn(float seconds) { return std::lround(seconds / Clock::kStep); }

Stage::Stage(StageOptions options) : options_(std::move(options)) {
  SetLogSink([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Info) return;
    fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", line);
    if (level == LogLevel::Error && firstError_.empty())
      firstError_ = fmt::format("the game logged: {}", line);
  });
  if (options_.application.dataFolder.empty()) options_.application.dataFolder = emptyData_.Path();
  SetScriptedRun(true);
  application_.emplace(options_.application);
  watch_.emplace(options_.watch, options_.application.dataFolder / "preferences.txt");
  // The timings and the memory are to be those of the game as it is shipped.
  if (!options_.stats && !watch_->IsWatchingMemory()) KeepFreedBlocks();
  // The game opens its window at launch, so that the driver's share is in every figure from the first; timed,
  // as the game opens it, before the first scene is asked for.
  if (options_.stats) OpenWindowWhileIndexing([]() -> Window& { return Window::Current(); });
  if (watch_->IsWatchingMemory()) Gpu::Get();
}

Stage::~Stage() {
  application_.reset();
  SetLogSink({});
}

void Stage::Start(std::string_view scene) {
  application_->Start(scene);
  // One frame loads the scene, and the next starts its components.
  Step(2);
}

void Stage::Step(int frames) {
  for (int i = 0; i < frames && !IsQuitRequested(); ++i) {
    ++frames_;
    options_.stats ? RunTimedFrame() : application_->Step();
    watch_->AfterFrame(Seconds());
    ThrowIfFaulty();
  }
}

void Stage::WaitFor(std::string_view what, const std::function<std::string()>& obstacle, float patience) {
  for (int frame = 0;; ++frame) {
    const std::string inTheWay = obstacle();
    if (inTheWay.empty()) return;
    if (IsQuitRequested()) throw PlayFailure(fmt::format("the game quit while waiting for \"{}\"", what));
    if (frame == FramesIn(patience)) {
      throw PlayFailure(fmt::format("gave up waiting for \"{}\" after {} s: {}", what, patience, inTheWay));
    }
    Step();
  }
}

float Stage::Seconds() const { return frames_ * Clock::kStep; }

void Stage::Shot(std::string_view name) {
  // A shot is the script's, not the game's: its work is not counted in the frame's.
  frameWork_ += Gpu::Get().TakeWork();
  Pixels shot = TakeScreenshot();
  Gpu::Get().TakeWork();
  if (!options_.shots.empty())
    shotWriter_.Save(std::move(shot), options_.shots / fmt::format("{}.png", name));
  ThrowIfFaulty();
}

void Stage::ReportFailure() {
  if (!application_ || CurrentScene().empty()) return;
  fmt::print(stderr, "In the scene {} after {:.1f} s. Live routines:\n", CurrentScene(), Seconds());
  for (const std::string& routine : Scheduler::DescribeRoutines()) fmt::print(stderr, "  {}\n", routine);
  const fs::path besideEmptyData = emptyData_.Path().string() + "-failure.png";
  const fs::path file = options_.shots.empty() ? besideEmptyData : options_.shots / "failure.png";
  shotWriter_.Save(TakeScreenshot(), file);
  shotWriter_.Wait();
  fmt::print(stderr, "Shot: {}\n", file.string());
}

void Stage::Finish() {
  application_.reset();
  shotWriter_.Wait();
  ThrowIfFaulty();
  if (options_.stats) fmt::print("{}\n", stats_.Summary());
}

void Stage::RunTimedFrame() {
  const auto due = std::chrono::steady_clock::now() + kFrameTime;
  const double start = ElapsedMs(), loadsBefore = TotalSceneLoadMs();
  double drawMs = 0;
  application_->Step([&] {
    const double drawStart = ElapsedMs();
    DrawScreen();
    drawMs = ElapsedMs() - drawStart;
  });
  const double frameMs = ElapsedMs() - start - (TotalSceneLoadMs() - loadsBefore);
  GpuWork work = std::exchange(frameWork_, {});
  work += Gpu::Get().TakeWork();
  const auto late = TextureStream::Get().TakeLateOnes();
  const bool counts = stats_.AddFrame(frameMs, drawMs);
  // Frames run one after the other here, but in the game each waits for its 60th of a second, and the
  // decoding ahead goes on meanwhile: without that time, what the game has decoded before it shows is late.
  TextureStream::Get().AwaitDecodingAhead(due);
  if (!counts) return;
  stats_.AddWork(work);
  if (frameMs > Stats::kDroppedFrameMs) {
    fmt::print(stderr, "dropped frame: {:.1f} ms at {:.2f} s in {}, wall clock {:.3f}\n", frameMs, Seconds(),
               CurrentScene(), WallClockSeconds());
  }
  if (work.bytesReadBack >= Stats::kHeavyReadBack || work.pixelsFilled >= Stats::kHeavyFill) {
    fmt::print(stderr, "heavy frame: {:.2f} MB read back, {:.1f} screenfuls filled at {:.2f} s in {}\n",
               work.bytesReadBack / 1e6, work.pixelsFilled / (kScreenWidth * kScreenHeight), Seconds(),
               CurrentScene());
  }
  ReportLatePictures(late);
}

void Stage::ReportLatePictures(std::span<const std::pair<std::string, std::size_t>> late) {
  std::size_t bytes = 0;
  std::string names;
  for (const auto& [name, size] : late) {
    bytes += size;
    names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
  }
  if (!stats_.AddLateBytes(bytes)) return;
  fmt::print(stderr, "late pictures: {:.1f} MB at {:.2f} s in {}: {}\n", bytes / double(1 << 20), Seconds(),
             CurrentScene(), names);
}

void Stage::ThrowIfFaulty() const {
  if (!firstError_.empty()) throw PlayFailure(firstError_);
  if (!Sounds().missing.empty())
    throw PlayFailure(fmt::format("there is no sound \"{}\"", *Sounds().missing.begin()));
}
