/*
 * Turns a node towards `endEulerAngles` and raises `onFinished` when it arrives. `Begin` opens two
 * ways there: `Update` turns it while the device leans the right way, and a press hands over to
 * `ManualTrigger`, which turns it without further input. Both ways step through `TurnBy`, which
 * decides whether the end is reached and then closes everything.
 */
#include "input/gestures/gravity_lean_tool.h"

#include "device/tilt.h"
#include "engine/core/clock.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/wiring.h"
#include "input/hints/game_indicatior.h"
#include "input/sprite_touch.h"

namespace {

constexpr float kLeastTilt = 0.1f;
constexpr float kTiltSpeed = 80;
constexpr float kTipSpeed = 300;

/// Into 0 up to 360.
float Wrapped(float degrees) { return glm::mod(degrees, 360.0f); }

}  // namespace

COMPONENT(GravityLeanTool, Component) {
  FIELD(endEulerAngles, onFinished, target, enableSpriteTouchTrigger);
  METHOD(Begin, End, ManualTrigger, OnTouchDown, ShowIndicator, HideIndicator);
}

void GravityLeanTool::OnStart() {
  if (!target) target = GetNode();
}

Ref<SpriteTouch> GravityLeanTool::TouchTrigger() const {
  return enableSpriteTouchTrigger ? Sibling<SpriteTouch>() : nullptr;
}

void GravityLeanTool::Begin() {
  ShowIndicator();
  followsTilt_ = true;
  // The press listener is taken off again by `End`, so each `Begin` needs its `End` before the
  // next.
  if (const auto touch = TouchTrigger()) {
    touch->onDown.Add(Bind(&GravityLeanTool::OnTouchDown));
    touch->SetEnabled(true);
  }
}

void GravityLeanTool::End() {
  if (const auto touch = TouchTrigger()) touch->onDown.RemoveOwnedBy(this);
  followsTilt_ = false;
  HideIndicator();
}

void GravityLeanTool::ManualTrigger() {
  // Tilting, the press listener and the hint go first, so that nothing else turns the node while
  // it tips.
  End();
  tipsByItself_ = true;
}

void GravityLeanTool::ShowIndicator() {
  EventBus::Dispatch<Vec3, bool>(GameIndicatior::EVENT_SHOW_LEAN, GetNode()->Position(), endEulerAngles < 0);
}

void GravityLeanTool::HideIndicator() { EventBus::Dispatch<>(GameIndicatior::EVENT_HIDE_LEAN); }

void GravityLeanTool::Update() {
  if (followsTilt_) FollowTilt();
  if (tipsByItself_) TipByItself();
}

void GravityLeanTool::FollowTilt() {
  const float way = glm::sign(endEulerAngles);
  // The tilt must have the opposite sign to the end angle: for -90 it has to exceed 0.1, for 90 to
  // be below -0.1.
  const bool leansThatWay = -way * SidewaysTilt() > kLeastTilt;
  // A step of 0 is still passed on, so a node that already stands within 1 degree of the end
  // finishes without a tilt.
  TurnBy(leansThatWay ? way * kTiltSpeed * Clock::Delta() : 0, 1);
}

void GravityLeanTool::TipByItself() {
  // From 0 to -90 this is 270 - 0 = 270, which is not below 180, so it turns the negative way.
  const float ahead = Wrapped(endEulerAngles) - Wrapped(target->LocalAngle());
  const float way = ahead > 0 && ahead < 180 ? 1 : -1;
  TurnBy(way * kTipSpeed * Clock::Delta(), 2);
}

void GravityLeanTool::TurnBy(float degrees, float tolerance) {
  // Measured before the turn, in the direction of the turn. At 88 on the way to 90, a step of 5
  // finds 2 left and has passed the end, though 93 is outside a tolerance of 2. Without this a
  // long frame could jump over the end.
  const float wayLeft = Wrapped(glm::sign(degrees) * (endEulerAngles - target->LocalAngle()));
  target->SetLocalAngle(target->LocalAngle() + degrees);
  const bool hasPassed = wayLeft < std::abs(degrees);
  if (!hasPassed && std::abs(DeltaAngle(target->LocalAngle(), endEulerAngles)) >= tolerance) return;
  // The state is settled before the listeners run, so one that calls `Begin` or `ManualTrigger` is
  // not undone.
  tipsByItself_ = false;
  End();
  onFinished();
}
