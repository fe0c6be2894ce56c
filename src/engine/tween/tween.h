#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/argument.h"
#include "engine/scene/callback.h"
#include "engine/tween/ease.h"

class Timeline;

/// For `Tween::Loops` and `Tween::Yoyo`.
inline constexpr int kForever = -1;

/// The node or component that a tween dies with and is killed by. Tweens of a pose belong to the node, and
/// tweens of a colour to the component that has it.
struct TweenTarget {
  template <class T>
  TweenTarget(const Ref<T>& object) : id(object.Id()) {}
  TweenTarget(const Object* object) : id(object ? object->Id() : ObjectId{}) {}

  ObjectId id;
};

/// A handle to a tween, which plays from the moment it is made: see tweens.h. Every operation does nothing on
/// an empty handle or once the tween is gone. Awaiting it waits until the tween has ended or been killed.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  /// Out-quad unless set; linear for sequences, jumps, punches and shakes, which have a shape of their own.
  Tween Ease(::Ease ease, float overshoot = kDefaultOvershoot) const;
  /// A curve from the share of the time to the share of the way.
  Tween Ease(std::function<float(float)> curve) const;
  /// Waited once, before the first pass. The start value is read when it is over.
  Tween Delay(float seconds) const;
  /// `count` passes, each from the start.
  Tween Loops(int count = kForever) const;
  /// `count` passes, every second one backwards: 2 goes there and back.
  Tween Yoyo(int count = kForever) const;
  /// The given value is added to the start value.
  Tween Relative(bool relative = true) const;
  /// Rounds to whole units.
  Tween Snapping(bool snapping = true) const;
  /// Jumps to the given value now, and runs back to the present one. Call `Relative` first.
  Tween From() const;
  /// Outlives its end, so that it can be restarted.
  Tween Keep() const;
  /// Gives a sequence a target.
  Tween Target(TweenTarget target) const;

  // Each of these replaces the callback set before.
  Tween OnUpdate(Action action) const;
  /// At the end of every pass.
  Tween OnStepComplete(Action action) const;
  Tween OnComplete(Action action) const;
  /// When the tween goes, after its end or by a kill; not when it dies with its target.
  Tween OnKill(Action action) const;

  /// Resumes. Does nothing once finished.
  Tween Play() const;
  Tween Pause() const;
  /// Goes back to the start value that was first read, and pauses.
  void Rewind() const;
  void Restart() const;
  /// Jumps to the end and runs the callbacks. An endless tween has no end, and goes on.
  void Complete() const;
  void Kill(bool complete = false) const;

  /// False once the tween is gone.
  explicit operator bool() const;
  /// True also during the delay.
  bool IsPlaying() const;
  /// Ended, killed or empty.
  bool IsOver() const;
  Wait operator co_await() const;

 protected:
  /// Null once the tween is gone.
  std::shared_ptr<Timeline> Lock() const;

 private:
  friend class TweenSequence;

  template <class F>
  Tween With(F change) const;

  std::weak_ptr<Timeline> timeline_;
};

/// Tweens played as one. A tween that is added belongs to the sequence from then on, and `KillTweens` no
/// longer finds it. The sequence dies when a part that is still to end loses its target.
class TweenSequence : public Tween {
 public:
  /// After everything added so far.
  TweenSequence Append(Tween tween) const;
  /// Together with the last one appended.
  TweenSequence Join(Tween tween) const;
  TweenSequence Insert(float seconds, Tween tween) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence AppendCallback(Action action) const;
  TweenSequence InsertCallback(float seconds, Action action) const;

 private:
  friend TweenSequence Sequence();

  explicit TweenSequence(Tween tween) : Tween(std::move(tween)) {}
};

/// A new, empty sequence.
TweenSequence Sequence();

/// Kills the tweens of exactly this node or component: a node's moves, but not its sprite's fade, and not its
/// scene tweens. Their completion callbacks run only with `complete`.
void KillTweens(TweenTarget target, bool complete = false);

/// Whether a playing tween that will end, or a part of one, is to change the pose of the node or an ancestor.
bool IsTweening(NodeRef node);
