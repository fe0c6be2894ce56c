#pragma once

#include <set>
#include <string>

/// What has happened to sounds so far, by path, for play scripts and tests.
struct SoundRecord {
  /// Played at a volume above zero, whether or not there is a sound device.
  std::set<std::string> heard;
  /// Asked for and not found.
  std::set<std::string> missing;
};

inline SoundRecord& Sounds() {
  static SoundRecord record;
  return record;
}
