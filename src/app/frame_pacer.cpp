/*
 * Counts the steps due and moves `nextStep_` past all of them, including those above the cap.
 */
#include "app/frame_pacer.h"

#include "engine/core/clock.h"

namespace {

constexpr auto kStep =
    std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(Clock::kStep));

}  // namespace

int FramePacer::TakeDueSteps(Time now) {
  // When 6.5 steps late, 1 + 6 = 7 are due: `nextStep_` lands half a step after `now`, and 4 are
  // returned.
  const auto due = 1 + std::max<std::int64_t>((now - nextStep_) / kStep, 0);
  nextStep_ += due * kStep;
  return std::min<std::int64_t>(due, kMostStepsAtOnce);
}
