#pragma once

#include <chrono>

/// Keeps the fixed steps in time with the wall clock. A slow machine catches up a few steps, and forgets the
/// rest.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;
  static constexpr int kMostStepsAtOnce = 4;

  explicit FramePacer(Time start) : nextStep_(start) {}

  Time NextStep() const { return nextStep_; }
  /// How many steps to run at `now`: at least one.
  int TakeDueSteps(Time now);

 private:
  Time nextStep_;
};
