/*
 * Moves nodes by the pointer, once a frame. The pupil covers a share of the way to its aim or its
 * rest, while the hand is put straight on the pointer.
 */
#include "input/gestures/pointer_followers.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/wiring.h"
#include "input/world_pointer.h"

COMPONENT(EyeFollowMouse, Component) {
  FIELD(radiusX, radiusY, followDamp, backDamp);
  METHOD(UpdateData);
}

void EyeFollowMouse::OnStart() { rest_ = GetNode()->LocalPosition(); }

void EyeFollowMouse::UpdateData() { socket_ = Rect::FromCenter(rest_, 2.0f * Vec2(radiusX, radiusY)); }

void EyeFollowMouse::Update() {
  UpdateData();
  const bool isHeld = Input::PointerHeld();
  // A share of what is left, so it slows down as it arrives: at 60 frames a second a `followDamp`
  // of 2 covers a thirtieth per frame.
  const float share = (isHeld ? followDamp : backDamp) * Clock::Delta();
  GetNode()->SetLocalPosition(Lerp(GetNode()->LocalPosition(), isHeld ? Aim() : rest_, share));
}

Vec3 EyeFollowMouse::Aim() const {
  const Vec3 position = GetNode()->LocalPosition();
  const Vec3 toPointer = PointerAtCamera() - position;
  // A zero vector has no direction, and normalizing it would give no usable numbers.
  if (toPointer == Vec3(0)) return position;
  // Aims one unit along from where it is, however far the pointer is, and then stays within the
  // socket.
  return {glm::clamp(Vec2(position + glm::normalize(toPointer)), socket_.min, socket_.max), position.z};
}

COMPONENT(HandP, Component) {}

void HandP::Update() { GetNode()->SetPosition(PointerAtCamera()); }
