#pragma once

#include <string>
#include <vector>

/// Milliseconds of wall-clock time since the process started.
double ElapsedMs();

/// The timings of a run, for `--stats`.
class Stats {
 public:
  /// A frame that takes longer than this is one dropped at 60 Hz.
  static constexpr double kDroppedFrameMs = 1000.0 / 60;
  /// Pictures decoded on one frame that weigh more than this hold it up, whatever the machine.
  static constexpr std::size_t kHeavyLateBytes = 1 << 20;

  /// The time a change of scene held the frame up is not counted here: it is a scene load's. Tells whether
  /// the frame is one of those timed: the first, which opens the window, is a figure of its own.
  bool AddFrame(double frameMs, double drawMs);
  /// Of the pictures decoded on the frame that drew them, their bytes. Tells whether they weigh so much on
  /// one frame as to be named.
  bool AddLateBytes(std::size_t bytes);
  /// One line of JSON.
  std::string Summary() const;

 private:
  int frames_ = 0;
  int heavyLateFrames_ = 0;
  std::vector<float> updateMs_;
  std::vector<float> frameMs_;
  double firstFrameMs_ = 0;
  double windowFrameMs_ = 0;
};
