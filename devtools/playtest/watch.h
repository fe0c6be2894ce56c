#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

/// What a long run reports as it goes, for the soak and the kill scripts. Each is off unless asked for.
class Watch {
 public:
  struct Options {
    /// Every this many seconds of game time, a line `memory T PEAK_MB`: the largest resident size seen since
    /// the last such line. With it, each new scene gives a line `scene T NAME MB`, with the resident size
    /// once the scene before has gone, and each new step of a level a line `step T NAME`. Either change also
    /// ends the span, so that a span's peak belongs to one scene and one step.
    float memorySeconds = 0;
    /// After each frame in which the preferences file was replaced, a line `saved`, then
    /// each of its keys, split by tabs, is appended here.
    std::filesystem::path saveLog;
  };

  Watch(Options options, std::filesystem::path preferences);

  bool IsWatchingMemory() const { return options_.memorySeconds > 0; }
  /// Looks at the game as the frame that ended at `seconds` left it.
  void AfterFrame(float seconds);

 private:
  void WatchMemory(float seconds);
  void EndSpan(float seconds);
  void WatchSaves();

  Options options_;
  std::filesystem::path preferences_;
  struct stat savedFile_ = {};
  std::string scene_;
  std::string step_;
  float nextMemoryLine_ = 0;
  double peakMb_ = 0;
};

/// The resident size of this process now.
double ResidentMb();
