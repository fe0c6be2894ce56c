/*
 * Reads and writes one number of a node by its channel, and works out what a track's keys make of
 * that number at a given time. `Sample` walks the keys from a start value, and `Track::Over` picks
 * the start that changes nothing: 0 for channels that add, 1 for those that multiply, the value
 * beneath for those that replace it. The channel tests lean on the order of the enumerators.
 */
#include "engine/rig/track.h"

#include "engine/core/clock.h"
#include "engine/rig/slot.h"

namespace {

bool IsOffset(Channel channel) { return channel <= Channel::Angle; }
bool IsFactor(Channel channel) { return channel == Channel::ScaleX || channel == Channel::ScaleY; }

int Axis(Channel channel) { return channel == Channel::X || channel == Channel::ScaleX ? 0 : 1; }

// Red, Green, Blue and Alpha must stay consecutive and in the table's order: Blue lies 2 after Red
// and so picks the third entry.
float Color::*Ingredient(Channel channel) {
  constexpr float Color::*kIngredients[] = {&Color::r, &Color::g, &Color::b, &Color::a};
  return kIngredients[static_cast<int>(channel) - static_cast<int>(Channel::Red)];
}

template <class Vector>
Vector WithAxis(Vector vector, Channel channel, float value) {
  vector[Axis(channel)] = value;
  return vector;
}

void SetIngredient(Tintable& tintable, Channel channel, float value) {
  Color color = tintable.GetColor();
  color.*Ingredient(channel) = value;
  tintable.SetColor(color);
}

float Sample(const Track& track, float time, float start) {
  Keyframe last{0, start};
  for (const Keyframe& key : track.keys) {
    if (!Clock::HasReached(time, key.time)) {
      // Holds the last index until the next key is reached, since an index cannot be blended.
      if (track.channel == Channel::Display) break;
      // From 0 at time 0 to a key of 10 at time 2, time 0.5 is a share of 0.25, which is then
      // eased.
      return glm::mix(last.value, key.value,
                      Eased(key.ease, std::max(0.0f, time - last.time) / (key.time - last.time)));
    }
    last = key;
  }
  return last.value;
}

}  // namespace

float GetChannel(const Node& node, Channel channel) {
  // Must come before the offset test, which is also true for Angle and would read the position.
  if (channel == Channel::Angle) return node.LocalAngle();
  if (channel == Channel::Display) return node.Get<Slot>()->DisplayIndex();
  if (IsOffset(channel)) return node.LocalPosition()[Axis(channel)];
  if (IsFactor(channel)) return node.LocalScale()[Axis(channel)];
  return node.Get<Tintable>()->GetColor().*Ingredient(channel);
}

void SetChannel(Node& node, Channel channel, float value) {
  if (channel == Channel::Angle) return node.SetLocalAngle(value);
  if (channel == Channel::Display) return node.Get<Slot>()->SetDisplayIndex(static_cast<int>(value));
  if (IsOffset(channel)) return node.SetLocalPosition(WithAxis(node.LocalPosition(), channel, value));
  if (IsFactor(channel)) return node.SetLocalScale(WithAxis(node.LocalScale(), channel, value));
  SetIngredient(*node.Get<Tintable>(), channel, value);
}

float Track::Over(float beneath, float time) const {
  if (IsOffset(channel)) return beneath + Sample(*this, time, 0);
  if (IsFactor(channel)) return beneath * Sample(*this, time, 1);
  return Sample(*this, time, beneath);
}
