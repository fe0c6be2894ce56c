/*
 * Moves one tween's clock and turns the time into a pass number and a share of that pass, which
 * goes through the curve to the subclass's `Show`. Going forward runs callbacks, going back runs
 * none. A callback may kill, complete or rewind the tween, so `Advance` compares the epoch it
 * started with before it goes on.
 */
#include "engine/tween/timeline.h"

#include "engine/core/clock.h"

void Timeline::AdvanceTo(double time) {
  if (IsLastPassOver() || !IsAlive()) return;
  time_ = IsEndless() ? time : std::min(time, Length());
  try {
    if (Clock::HasReached(time_, delay)) Advance();
  } catch (const std::exception& error) {
    LogError(error.what());
    Kill();
  }
}

void Timeline::Advance() {
  shown_ = true;
  const auto isInterrupted = [this, epoch = epoch_] { return epoch_ != epoch; };
  for (const int ended = PassesEnded(); pass_ < ended;) {
    ShowShareOfPass(1);
    if (isInterrupted()) return;
    ++pass_;
    onStepComplete();
    if (isInterrupted()) return;
    if (!yoyo && !IsLastPassOver()) ShowStart();
  }
  if (!IsLastPassOver()) ShowPresent();
  if (!isInterrupted()) onUpdate();
  if (!isInterrupted() && IsLastPassOver()) Finish();
}

int Timeline::PassesEnded() const {
  // A pass without length cannot be divided by. An endless tween then ends one pass per advance,
  // which keeps the loop in `Advance` finite.
  if (duration <= 0) return IsEndless() ? pass_ + 1 : loops;
  if (!IsEndless() && Clock::HasReached(time_, Length())) return loops;
  return static_cast<int>(std::max(0.0, time_ - delay) / duration);
}

void Timeline::ShowShareOfPass(float share) {
  // Mirrored before the curve is applied, so the way back retraces the way there: a share of 0.25
  // in pass 1 is shown as 0.75.
  const float t = yoyo && pass_ % 2 == 1 ? 1 - share : share;
  Show(curve ? curve(t) : t);
}

void Timeline::ShowPresent() {
  ShowShareOfPass(duration > 0 ? std::clamp((time_ - delay) / duration - pass_, 0.0, 1.0) : 0);
}

void Timeline::Finish() {
  finished_ = true;
  // Stops an outer `Advance` when a callback of its own completed the tween.
  ++epoch_;
  onComplete();
  // The callback may have restarted it.
  if (finished_ && !kept && !nested) Kill();
}

void Timeline::RetreatTo(double time) {
  if (time >= time_ || !IsAlive()) return;
  ++epoch_;
  finished_ = false;
  time_ = std::max(time, 0.0);
  const bool isBeforeStart = time <= delay;
  pass_ = isBeforeStart ? 0 : PassesEnded();
  if (!isBeforeStart) return ShowPresent();
  if (std::exchange(shown_, false)) ShowStart();
}

void Timeline::Kill() {
  if (std::exchange(killed_, true)) return;
  ++epoch_;
  onKill.CallOnce();
}
