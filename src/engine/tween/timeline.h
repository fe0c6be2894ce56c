#pragma once

#include <memory>

#include "engine/tween/value_tween.h"

/// What a `Tween` is a handle to: the clock, passes and callbacks of one tween. A subclass shows a pass.
class Timeline {
 public:
  virtual ~Timeline() = default;

  std::optional<ObjectId> target;
  float duration = 0;  ///< Of one pass.
  float delay = 0;
  int loops = 1;
  bool yoyo = false;
  std::function<float(float)> curve;  ///< Linear when empty.
  TweenAim aim;
  bool kept = false;
  bool paused = false;
  bool nested = false;  ///< Driven by a sequence.
  Action onUpdate, onStepComplete, onComplete, onKill;

  bool IsAlive() const { return !killed_ && !HasLostTarget(); }
  bool IsFinished() const { return finished_; }
  bool IsEndless() const { return loops < 0; }
  /// The delay and all passes; not for an endless tween.
  double Length() const { return delay + double{duration} * loops; }
  /// Since the start of the delay.
  double Time() const { return time_; }

  /// Goes forward, running the callbacks on the way. A fault in showing is logged and kills the tween.
  void AdvanceTo(double time);
  /// Goes back without callbacks; to before the start with a negative time.
  void RetreatTo(double time);
  /// Undoes a pass. Reads the start value if that is still to do.
  virtual void ShowStart() { Show(0); }
  void Kill();

  virtual bool HasLostTarget() const { return target && !target->IsAlive(); }
  virtual bool Changes(ObjectId object) const { return target == object; }

 protected:
  virtual void Show(float progress) = 0;

  /// Changes when a callback kills, completes or rewinds the tween: whatever was under way then stops.
  int Epoch() const { return epoch_; }

 private:
  void Advance();
  int PassesEnded() const;
  bool IsLastPassOver() const { return !IsEndless() && pass_ >= loops; }
  void ShowShareOfPass(float share);
  void ShowPresent();
  void Finish();

  double time_ = 0;
  int pass_ = 0;
  int epoch_ = 0;
  bool shown_ = false;
  bool finished_ = false;
  bool killed_ = false;
};
