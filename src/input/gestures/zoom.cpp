/*
 * Zooms the main camera in steps, and hangs a node under a mirrored pivot. For the zoom,
 * `scaleType` says whether one is under way: the wheel is read only while it is `sstNone`, and
 * `ZoomTowards` sets it back on reaching a stop. The sizes of all stops derive from the camera's
 * size at the start.
 */
#include "input/gestures/zoom.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/wiring.h"

using enum SceneScaleController::SceneScaleType;
using enum SceneScaleController::SceneScaleState;

COMPONENT(SceneScaleController, Component) {}

void SceneScaleController::OnStart() { normalCameraSize_ = Camera::Main()->size; }

void SceneScaleController::Update() {
  if (scaleType == sstNone) return ReadWheel();
  const SceneScaleState farStop = scaleType == sstShrink ? sssShrinked : sstEnlarged;
  // From either outer stop the goal is the normal size, as `ReadWheel` refuses to zoom further out
  // from there or further in.
  ZoomTowards(scaleState == sssNormal ? farStop : sssNormal);
}

void SceneScaleController::ReadWheel() {
  if (Input::Wheel() > 0 && scaleState != sssShrinked) scaleType = sstShrink;
  if (Input::Wheel() < 0 && scaleState != sstEnlarged) scaleType = sstEnlarge;
}

void SceneScaleController::ZoomTowards(SceneScaleState stop) {
  float& size = Camera::Main()->size;
  const float goal = SizeAt(stop);
  // The limit makes the last step land exactly on the goal, which the comparison below relies on.
  // A stop is 0.8 / 0.05 = 16 frames away, give or take one for rounding.
  size = scaleType == sstShrink ? std::max(size - cScaleFactor, goal) : std::min(size + cScaleFactor, goal);
  if (size != goal) return;
  scaleType = sstNone;
  scaleState = stop;
}

float SceneScaleController::SizeAt(SceneScaleState stop) const {
  if (stop == sssNormal) return normalCameraSize_;
  return normalCameraSize_ + (stop == sssShrinked ? -cScaleRange : cScaleRange);
}

COMPONENT(ZoomTool, Component) { FIELD(textmanager); }

void ZoomTool::OnStart() {
  parentObject = Node::Create("ParentObject", GetNode()->Parent());
  // A node at (2, 3, 1) gets its pivot at (-2, -3, 1).
  parentObject->SetPosition(GetNode()->Position() * Vec3(-1, -1, 1));
  GetNode()->SetParent(parentObject);
}

void ZoomTool::Update() {
  if (Sibling<BoxCollider>()->IsEnabled()) textmanager->SetPosition(GetNode()->Position());
}
