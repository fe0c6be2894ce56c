#pragma once

#include <string>
#include <vector>

/// Milliseconds of wall-clock time since the process started.
double ElapsedMs();

/// The timings of a run, for `--stats`.
class Stats {
 public:
  void AddFrame(double frameMs, double drawMs);
  /// One line of JSON.
  std::string Summary() const;

 private:
  std::vector<float> updateMs_;
  std::vector<float> frameMs_;
  double firstFrameMs_ = 0;
};
