/*
 * Polls the pointer each frame and reports down, click and up for the collider on its node.
 * `isDown_` ties a release to an accepted press, and `downTime_` decides whether it was short
 * enough for a click.
 */
#include "input/sprite_touch.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/wiring.h"
#include "input/input_util.h"
#include "input/world_pointer.h"

constexpr double kLongestClick = 0.5;

COMPONENT(SpriteTouch, Component) {
  FIELD(layerMask, checkOnUGUI, onDown, onClick, onUp);
  METHOD(SetTouchEnable);
}

bool SpriteTouch::TouchEnable() const {
  const auto collider = Sibling<Collider>();
  return collider && collider->IsEnabled();
}

void SpriteTouch::SetTouchEnable(bool enable) {
  if (const auto collider = Sibling<Collider>()) collider->SetEnabled(enable);
}

bool SpriteTouch::TakesPressAt(Vec2 point) const {
  return !(checkOnUGUI && InputUtil::isOnUI) && IsNearestAt(point);
}

bool SpriteTouch::IsNearestAt(Vec2 point) const {
  // `TouchEnable` must come first: without a collider, an empty hit would equal the empty sibling.
  return TouchEnable() && NearestColliderAt(point, layerMask) == Sibling<Collider>();
}

void SpriteTouch::Update() {
  if (Input::PointerPressed()) Press();
  // Checked after the press, so a tap that starts and ends within one frame still gives down,
  // click and up.
  if (Input::PointerReleased() && isDown_ && TouchEnable()) Release();
}

void SpriteTouch::Press() {
  if ((checkOnUGUI && InputUtil::CheckMouseOnUI()) || !IsNearestAt(PointerAtCamera())) return;
  isDown_ = true;
  downTime_ = Clock::RealNow();
  onDown();
}

bool SpriteTouch::IsPressShort() const { return Clock::RealNow() - downTime_ < kLongestClick; }

void SpriteTouch::Release() {
  if (IsPressShort() && IsNearestAt(PointerAtCamera())) onClick();
  isDown_ = false;
  onUp();
}
