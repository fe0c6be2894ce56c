/*
 * Plays timelines inside a timeline, each from its own start time. `Show` moves the parts forward
 * in order of start, or back in reverse order when time has gone backwards. The `TweenSequence`
 * methods all end in `SequenceTimeline::Insert`, which takes a share in the part, marks it as
 * nested and grows the duration to hold it. Intervals and callbacks are themselves empty
 * sequences, so they need no code of their own in `Show`.
 */
#include "engine/core/clock.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tweener.h"

namespace {

class SequenceTimeline final : public Timeline {
 public:
  // Where `Join` starts its tween. Only `Append` moves it, so a `Join` after an `Insert` still
  // goes with the last appended one.
  float lastAppendedAt = 0;

  void Insert(float start, std::shared_ptr<Timeline> part) {
    if (part->IsEndless()) throw GameError("an endless tween cannot be part of a sequence");
    part->nested = true;
    duration = std::max<float>(duration, start + part->Length());
    // `upper_bound` puts a part after those with the same start, so equal starts play in the order
    // they were added.
    parts_.insert(std::ranges::upper_bound(parts_, start, {}, &Part::start), {start, std::move(part)});
  }

  void ShowStart() override { RetreatParts(-1); }

  bool HasLostTarget() const override {
    return Timeline::HasLostTarget() ||
           AnyUnfinished([](const Timeline& part) { return part.HasLostTarget(); });
  }

  bool Changes(ObjectId object) const override {
    return AnyUnfinished([object](const Timeline& part) { return part.Changes(object); });
  }

 private:
  struct Part {
    float start;
    std::shared_ptr<Timeline> timeline;
  };

  void Show(float progress) override {
    const double time = progress * duration;
    if (time < shownTime_) return RetreatParts(time);
    shownTime_ = time;
    const int epoch = Epoch();
    // Advancing a part may run a callback. If `Epoch()` differs afterwards, `time` is out of date
    // and the remaining parts are left alone.
    for (size_t i = 0; i < parts_.size() && Epoch() == epoch && Clock::HasReached(time, parts_[i].start);
         ++i) {
      parts_[i].timeline->AdvanceTo(std::max(0.0, time - parts_[i].start));
    }
  }

  // Last part first, so that a value which several parts share ends at its earliest.
  void RetreatParts(double time) {
    shownTime_ = time;
    // Negative for a part that starts later: at time 2, one that starts at 3 is sent to -1.
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part)
      part->timeline->RetreatTo(time - part->start);
  }

  template <class Test>
  bool AnyUnfinished(Test test) const {
    return std::ranges::any_of(
        parts_, [&](const Part& part) { return !part.timeline->IsFinished() && test(*part.timeline); });
  }

  std::vector<Part> parts_;  // By rising start.
  // Below any real time, so the first `Show` at 0 goes forward.
  double shownTime_ = -1;
};

SequenceTimeline* AsSequence(const std::shared_ptr<Timeline>& timeline) {
  // Null stays null, which lets the methods below do nothing once the sequence is gone.
  return static_cast<SequenceTimeline*>(timeline.get());
}

}  // namespace

TweenSequence Sequence() {
  const auto timeline = std::make_shared<SequenceTimeline>();
  Tweener::Add(timeline);
  return TweenSequence(Tween(timeline));
}

TweenSequence TweenSequence::Append(Tween tween) const {
  // The end so far becomes the new start: after a 2 second tween, the next one begins at 2, as
  // does anything then joined to it.
  if (SequenceTimeline* sequence = AsSequence(Lock())) sequence->lastAppendedAt = sequence->duration;
  return Join(std::move(tween));
}

TweenSequence TweenSequence::Join(Tween tween) const {
  const SequenceTimeline* sequence = AsSequence(Lock());
  return sequence ? Insert(sequence->lastAppendedAt, std::move(tween)) : *this;
}

TweenSequence TweenSequence::Insert(float seconds, Tween tween) const {
  SequenceTimeline* sequence = AsSequence(Lock());
  if (sequence && tween) sequence->Insert(seconds, tween.Lock());
  return *this;
}

// An empty sequence whose delay is its whole length.
TweenSequence TweenSequence::AppendInterval(float seconds) const { return Append(Sequence().Delay(seconds)); }

TweenSequence TweenSequence::AppendCallback(Action action) const {
  return Append(Sequence().OnComplete(std::move(action)));
}

TweenSequence TweenSequence::InsertCallback(float seconds, Action action) const {
  return Insert(seconds, Sequence().OnComplete(std::move(action)));
}
