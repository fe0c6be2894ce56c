/*
 * Owns the timelines in one list and advances them by a sixtieth of a second per update, times the
 * time scale. Nested ones are passed over and then dropped from the list, as a sequence drives
 * them.
 */
#include "engine/tween/tweener.h"

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/tween/timeline.h"

namespace {

std::vector<std::shared_ptr<Timeline>> timelines;

bool IsChanging(ObjectId object) {
  return std::ranges::any_of(timelines, [object](const auto& timeline) {
    return !timeline->nested && !timeline->paused && !timeline->IsEndless() && !timeline->IsFinished() &&
           timeline->Changes(object) && timeline->IsAlive();
  });
}

}  // namespace

void Tweener::Add(std::shared_ptr<Timeline> timeline) { timelines.push_back(std::move(timeline)); }

void Tweener::Update() {
  const double step = Clock::TimeScale() / 60.0;
  // By index, since callbacks add tweens.
  for (size_t i = 0, count = timelines.size(); i < count && step > 0; ++i) {
    // Refers to the timeline and not to the list's element, so it stays valid when a callback adds
    // a tween and the list reallocates.
    Timeline& timeline = *timelines[i];
    if (!timeline.nested && !timeline.paused) timeline.AdvanceTo(timeline.Time() + step);
  }
  // Erased only after the loop, so that no index shifts during it. This also runs while the time
  // scale is 0.
  std::erase_if(timelines, [](const auto& timeline) { return timeline->nested || !timeline->IsAlive(); });
}

void Tweener::Reset() { timelines.clear(); }

void KillTweens(TweenTarget target, bool complete) {
  for (size_t i = 0, count = timelines.size(); i < count; ++i) {
    if (!timelines[i]->nested && timelines[i]->target == target.id) Tween(timelines[i]).Kill(complete);
  }
}

bool IsTweening(NodeRef node) { return node && (IsChanging(node.Id()) || IsTweening(node->Parent())); }
