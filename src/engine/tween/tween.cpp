/*
 * Implements the handle's operations as small changes to the timeline behind it. They go through
 * `With`, which holds the timeline for the length of the change, skips the change if the tween is
 * gone, and returns the same handle for chaining. Most settings are plain fields that the timeline
 * reads as it runs, while `From`, `Rewind`, `Complete` and `Kill` act at once.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"

// A killed timeline stays in the tweener's list until the end of an update, so a successful lock
// alone does not mean that the tween is alive.
std::shared_ptr<Timeline> Tween::Lock() const {
  auto timeline = timeline_.lock();
  return timeline && timeline->IsAlive() ? timeline : nullptr;
}

template <class F>
Tween Tween::With(F change) const {
  if (const auto timeline = Lock()) change(*timeline);
  return *this;
}

Tween Tween::Ease(::Ease ease, float overshoot) const {
  return Ease([=](float t) { return Eased(ease, t, overshoot); });
}

Tween Tween::Ease(std::function<float(float)> curve) const {
  return With([&](Timeline& t) { t.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
  return With([&](Timeline& t) { t.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count) const {
  // With 0 passes the last one would count as over from the outset, and the tween would never run
  // or complete. A negative count makes it endless.
  return With([&](Timeline& t) { t.loops = count == 0 ? 1 : count; });
}

Tween Tween::Yoyo(int count) const {
  return Loops(count).With([](Timeline& t) { t.yoyo = true; });
}

Tween Tween::Relative(bool relative) const {
  return With([&](Timeline& t) { t.aim.relative = relative; });
}

Tween Tween::Snapping(bool snapping) const {
  return With([&](Timeline& t) { t.aim.snapping = snapping; });
}

Tween Tween::From() const {
  return With([](Timeline& t) {
    t.aim.from = true;
    // A value tween reads its start here, with the aim as it stands, so `Relative` and `Snapping`
    // must come before this call.
    t.ShowStart();
  });
}

Tween Tween::Keep() const {
  return With([](Timeline& t) { t.kept = true; });
}

Tween Tween::Target(TweenTarget target) const {
  return With([&](Timeline& t) { t.target = target.id; });
}

Tween Tween::OnUpdate(Action action) const {
  return With([&](Timeline& t) { t.onUpdate = std::move(action); });
}

Tween Tween::OnStepComplete(Action action) const {
  return With([&](Timeline& t) { t.onStepComplete = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return With([&](Timeline& t) { t.onComplete = std::move(action); });
}

Tween Tween::OnKill(Action action) const {
  return With([&](Timeline& t) { t.onKill = std::move(action); });
}

Tween Tween::Play() const {
  return With([](Timeline& t) { t.paused = false; });
}

Tween Tween::Pause() const {
  return With([](Timeline& t) { t.paused = true; });
}

void Tween::Rewind() const {
  // Below any time the clock can have, so `RetreatTo` does not return early even at time 0.
  Pause().With([](Timeline& t) { t.RetreatTo(-1); });
}

void Tween::Restart() const {
  Rewind();
  Play();
}

void Tween::Complete() const {
  With([](Timeline& t) {
    if (!t.IsEndless()) t.AdvanceTo(t.Length());
  });
}

void Tween::Kill(bool complete) const {
  if (complete) Complete();
  // Does nothing if completing has already killed the tween; a kept or endless one is still alive
  // here.
  With([](Timeline& t) { t.Kill(); });
}

Tween::operator bool() const { return Lock() != nullptr; }

bool Tween::IsPlaying() const { return !IsOver() && !Lock()->paused; }

bool Tween::IsOver() const {
  const auto timeline = Lock();
  return !timeline || timeline->IsFinished();
}

Wait Tween::operator co_await() const {
  return Until([tween = *this] { return tween.IsOver(); }, "a tween to end");
}
