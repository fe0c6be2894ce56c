/*
 * Moves its node to the node's own left every frame and logs each change in whether the sprite
 * overlaps the main camera's view.
 */
#include "popups/effects/display_icon.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"

COMPONENT(DisplayIcon, Component) {}

void DisplayIcon::Update() {
  constexpr float kSpeed = 2;
  const NodeRef node = GetNode();
  // A scale of 1 keeps the node's own scale out of the speed: a frame of 0.02 s moves it 0.04
  // units.
  const Affine pose = Affine::FromPose(node->Position(), node->Angle(), Vec2(1));
  node->SetPositionXY(pose.Point({-kSpeed * Clock::Delta(), 0}));

  const auto sprite = Sibling<Sprite>();
  const bool isVisible = sprite && sprite->Bounds().Overlaps(Camera::Main()->View());
  if (std::exchange(wasVisible_, isVisible) != isVisible)
    Log(isVisible ? "OnBecameVisible" : "OnBecameInvisible");
}
