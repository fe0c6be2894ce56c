#pragma once

#include <filesystem>
#include <future>
#include <map>

#include "engine/render/pixels.h"

/// Saves shots on other threads while the play goes on.
class ShotWriter {
 public:
  void Save(Pixels shot, const std::filesystem::path& file);
  /// Returns once every shot is saved. Throws `PlayFailure` if one could not be.
  void Wait();

 private:
  std::map<std::filesystem::path, std::future<void>> saving_;
};
