/*
 * Makes the waits that routines await, each a condition with the words that describe it and, for
 * some, a phase of the frame.
 */
#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/routine/routine.h"

namespace {

Wait Timed(double (*now)(), float seconds) {
  // The end counts from when the wait is made, not awaited: 0.5 s made at 10 ends at 10.5. The
  // frame test makes even 0 s last until the next frame.
  const auto isOver = [now, end = now() + seconds, frame = Clock::Frame()] {
    return Clock::Frame() > frame && Clock::HasReached(now(), end);
  };
  return {isOver, fmt::format("{} s to pass", seconds)};
}

Wait NextTurnOf(ResumePhase phase, std::string what) {
  // The condition always holds, so passing at once is forbidden and the phase alone decides when
  // the routine goes on.
  return {[] { return true; }, std::move(what), phase, false};
}

}  // namespace

Wait Seconds(float seconds) { return Timed(Clock::Now, seconds); }
Wait RealSeconds(float seconds) { return Timed(Clock::RealNow, seconds); }

Wait NextFrame() {
  return {[frame = Clock::Frame()] { return Clock::Frame() > frame; }, "the next frame"};
}

Wait NextFixedStep() { return NextTurnOf(ResumePhase::FixedStep, "the next fixed step"); }
Wait EndOfFrame() { return NextTurnOf(ResumePhase::EndOfFrame, "the end of the frame"); }

Wait Until(std::function<bool()> condition, std::string what) {
  return {std::move(condition), std::move(what)};
}
