// Punches and shakes: a value swings through a list of offsets and comes back to where it was.

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace {

/// `offsets` start and end with zero. Each swing takes longer than the one before, as when a spring tires.
Vec2 OffsetAt(const std::vector<Vec2>& offsets, float progress) {
  const int swings = static_cast<int>(offsets.size()) - 1;
  float beats = progress * swings * (swings + 1) / 2;
  int swing = 1;
  for (; swing < swings && beats > swing; ++swing) beats -= swing;
  return Lerp(offsets[swing - 1], offsets[swing], Eased(Ease::OutQuad, beats / swing));
}

/// `peak` gives the full reach of each swing; the swings fade out evenly.
std::vector<Vec2> FadingOffsets(float seconds, int vibrato, const std::function<Vec2(int)>& peak) {
  const int swings = std::max(2, static_cast<int>(vibrato * seconds));
  std::vector<Vec2> offsets{Vec2(0)};
  for (int i = 0; i < swings - 1; ++i) offsets.push_back(peak(i) * (1 - static_cast<float>(i) / swings));
  offsets.emplace_back(0);
  return offsets;
}

/// Where a swing will come back to, and where it last left the value.
struct Excursion {
  ObjectId target;
  Vec2 rest;
  Vec2 shown;
};

/// A swing that begins during another must not take that one's passing value for the resting one.
std::shared_ptr<Excursion> JoinOrBeginExcursion(ObjectId target, Vec2 present) {
  static std::vector<std::weak_ptr<Excursion>> underWay;
  std::erase_if(underWay, [](const auto& excursion) { return excursion.expired(); });
  for (const auto& entry : underWay) {
    if (auto other = entry.lock(); other->target == target && other->shown == present) return other;
  }
  const auto begun = std::make_shared<Excursion>(Excursion{target, present, present});
  underWay.push_back(begun);
  return begun;
}

Tween Swing(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set,
            std::vector<Vec2> offsets, float seconds) {
  const auto begin = [=](TweenAim) {
    return [=, excursion = JoinOrBeginExcursion(target.id, get())](float progress) {
      set(excursion->rest + OffsetAt(offsets, progress));
      excursion->shown = get();
    };
  };
  return StartTween(target, seconds, begin).Ease(Ease::Linear);
}

}  // namespace

Tween PunchScale(NodeRef node, Vec2 strength, float seconds, int vibrato, float elasticity) {
  const auto peak = [&](int swing) { return swing % 2 == 0 ? strength : -strength * elasticity; };
  const auto get = [node] { return node->LocalScale(); };
  const auto set = [node](Vec2 scale) { node->SetLocalScale(scale); };
  return Swing(node, get, set, FadingOffsets(seconds, vibrato, peak), seconds);
}

Tween PunchScale(NodeRef node, float strength, float seconds, int vibrato, float elasticity) {
  return PunchScale(node, Vec2(strength), seconds, vibrato, elasticity);
}

Tween ShakeValue(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 strength,
                 float seconds, int vibrato, float randomness) {
  const auto peak = [&, degrees = Random().Range(0.0f, 360.0f)](int) mutable {
    degrees += 180 + Random().Range(-randomness, randomness);
    return strength * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  };
  return Swing(target, std::move(get), std::move(set), FadingOffsets(seconds, vibrato, peak), seconds);
}

Tween ShakePosition(NodeRef node, Vec2 strength, float seconds, int vibrato, float randomness) {
  const auto get = [node] { return Vec2(node->LocalPosition()); };
  const auto set = [node](Vec2 position) { node->SetLocalPosition({position, node->LocalPosition().z}); };
  return ShakeValue(node, get, set, strength, seconds, vibrato, randomness);
}
