#pragma once

#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/render/gpu_work.h"

/// Milliseconds of wall-clock time since the process started.
double ElapsedMs();

/// The timings of a run, for `--stats`.
class Stats {
 public:
  /// A frame that takes longer than this is one dropped at 60 Hz.
  static constexpr double kDroppedFrameMs = 1000.0 / 60;
  /// Pictures decoded on one frame that weigh more than this hold it up, whatever the machine.
  static constexpr std::size_t kHeavyLateBytes = 1 << 20;
  /// Work that takes a frame's worth of time in software, named as a dropped frame is.
  static constexpr std::size_t kHeavyReadBack = 1'000'000;
  static constexpr double kHeavyFill = 6.0 * kScreenWidth * kScreenHeight;

  /// The time a change of scene held the frame up is not counted here: it is a scene load's. Tells whether
  /// the frame is one of those timed: the first, the driver's first draw, is a figure of its own.
  bool AddFrame(double frameMs, double drawMs);
  /// What the driver did in the frame just added.
  void AddWork(const GpuWork& work);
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
  std::vector<float> screenfuls_;
  std::size_t mostReadBack_ = 0;
  int framesReadingBack_ = 0;
  double firstFrameMs_ = 0;
  double windowFrameMs_ = 0;
};
