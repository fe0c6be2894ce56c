/*
 * Polls the pointer and tweens its node larger on a press, then back once the pointer is no longer
 * held, wherever that is.
 */
#include "input/sprite_touch_scale.h"

#include "engine/input/input.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "input/world_pointer.h"

COMPONENT(SpriteTouchScale, Component) { FIELD(scale, during, baseScale); }

bool SpriteTouchScale::TakesPressAt(Vec2 point) const {
  const Ref<Collider> hit = NearestColliderAt(point);
  return hit && hit->GetNode() == GetNode();
}

void SpriteTouchScale::Update() {
  if (Input::PointerPressed() && TakesPressAt(PointerAtCamera())) {
    isDown_ = true;
    // Reckoned from `baseScale`, so quick presses do not add up: 1 grows to 1.1.
    Scale(GetNode(), baseScale * (1 + scale), during);
  } else if (!Input::PointerHeld() && std::exchange(isDown_, false)) {
    Scale(GetNode(), baseScale, during);
  }
}
