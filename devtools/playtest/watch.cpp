#include "playtest/watch.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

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
  peakMb_ = std::max(peakMb_, ResidentMb());
  if (CurrentScene() != scene_) {
    scene_ = CurrentScene();
    LetGoOfLastPictures();
    fmt::print("scene {:.1f} {} {:.1f}\n", seconds, scene_, ResidentMb());
    std::fflush(stdout);
  }
  if (seconds < nextMemoryLine_) return;
  fmt::print("memory {:.1f} {:.1f}\n", seconds, peakMb_);
  std::fflush(stdout);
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
