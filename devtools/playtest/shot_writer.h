#pragma once

#include <filesystem>
#include <future>

#include "engine/render/pixels.h"

/// Saves shots on another thread, one at a time, while the play goes on.
class ShotWriter {
 public:
  /// Waits for the shot before it.
  void Save(Pixels shot, std::filesystem::path file);
  /// Returns once the last shot is saved. Throws `PlayFailure` if it could not be.
  void Wait();

 private:
  std::future<void> saving_;
};
