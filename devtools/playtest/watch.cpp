#include "playtest/watch.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <tuple>

#include "engine/render/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/storage/preference_text.h"

namespace {

bool IsSameFile(const struct stat& a, const struct stat& b) {
  return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

/// One write, so that a process killed meanwhile leaves a whole line or none.
void AppendLine(const std::filesystem::path& file, const std::string& line) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (descriptor < 0) return;
  [[maybe_unused]] const ssize_t written = write(descriptor, line.data(), line.size());
  close(descriptor);
}

/// A run that is not drawn draws only for photographs, and the driver holds the last pictures that it sampled
/// until it samples others, which in the game is the very next frame. One dot drawn lets go of them.
void LetGoOfLastPictures() {
  static const RenderTexturePtr dot = RenderTexture::Create(1, 1);
  DrawState state;
  state.texture = state.reveal = state.mask = Texture::White();
  std::array<Vertex, kQuadCorners.size()> triangles;
  std::ranges::transform(kQuadCorners, triangles.begin(),
                         [](Vec2 uv) { return dot->Corner(uv, uv, kWhite); });
  dot->Draw(state, triangles);
  dot->ReadPixels();
}

/// What a level is doing: of the making steps and the decorating and endings in its "container", the one
/// with the most on show. Empty outside a level.
std::string LevelStep() {
  const NodeRef container = FindNode("container");
  if (!container) return {};
  std::string step;
  std::size_t most = 0;
  for (NodeRef stage : container->Children()) {
    if (!stage->IsActive()) continue;
    for (NodeRef part : stage->Children()) {
      const std::size_t shown = part->IsActive() ? part->ActiveSubtree().size() : 0;
      if (shown > most) std::tie(step, most) = std::tuple(part->name, shown);
    }
  }
  return step;
}

}  // namespace

double ResidentMb() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Watch::Watch(Options options, std::filesystem::path preferences)
    : options_(std::move(options)), preferences_(std::move(preferences)) {
  // A file left by an earlier run is not a save of this one.
  stat(preferences_.c_str(), &savedFile_);
}

void Watch::AfterFrame(float seconds) {
  if (IsWatchingMemory()) WatchMemory(seconds);
  if (!options_.saveLog.empty()) WatchSaves();
}

void Watch::WatchMemory(float seconds) {
  if (CurrentScene() != scene_) {
    if (!scene_.empty()) EndSpan(seconds);
    scene_ = CurrentScene();
    step_.clear();
    LetGoOfLastPictures();
    fmt::print("scene {:.1f} {} {:.1f}\n", seconds, scene_, ResidentMb());
  }
  if (const std::string step = LevelStep(); step != step_) {
    EndSpan(seconds);
    step_ = step;
    fmt::print("step {:.1f} {}\n", seconds, step_.empty() ? "none" : step_);
  }
  peakMb_ = std::max(peakMb_, ResidentMb());
  if (seconds >= nextMemoryLine_) EndSpan(seconds);
  std::fflush(stdout);
}

/// The peak of the span before this frame's changes, or with this frame at the span's due end.
void Watch::EndSpan(float seconds) {
  if (peakMb_ > 0) fmt::print("memory {:.1f} {:.1f}\n", seconds, peakMb_);
  peakMb_ = 0;
  nextMemoryLine_ = seconds + options_.memorySeconds;
}

void Watch::WatchSaves() {
  struct stat file = {};
  if (stat(preferences_.c_str(), &file) != 0 || IsSameFile(file, savedFile_)) return;
  savedFile_ = file;
  std::ifstream text(preferences_, std::ios::binary);
  const auto values = ParsePreferences(text);
  std::string line = values ? "saved" : "unreadable";
  if (values) {
    for (const auto& entry : *values) line += "\t" + entry.first;
  }
  AppendLine(options_.saveLog, line + "\n");
}
