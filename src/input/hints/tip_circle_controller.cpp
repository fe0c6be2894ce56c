/*
 * Pairs a looping or single `SceneTween` with a short scale tween that brings the circle in and
 * out.
 */
#include "input/hints/tip_circle_controller.h"

#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "engine/tween/tweens.h"

constexpr float kSeconds = 0.2f;

COMPONENT(TipCircleController, Component) { METHOD(RestartTheTween, KillTheTween); }

void TipCircleController::OnCreate() {
  pulse_ = Sibling<SceneTween>();
  // Keeps the pulse from starting with the scene; it waits for `RestartTheTween`.
  pulse_->autoPlay = false;
  pulse_->Pause();
  GetNode()->SetLocalScale(0);
}

void TipCircleController::RestartTheTween() {
  pulse_->Restart();
  Scale(GetNode(), 1.0f, kSeconds).Ease(Ease::OutBack);
}

void TipCircleController::KillTheTween() {
  pulse_->Pause();
  Scale(GetNode(), 0.0f, kSeconds).Ease(Ease::InBack);
}
