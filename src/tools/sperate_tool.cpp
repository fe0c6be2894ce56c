/*
 * Animates two arms with absolute turns and relative slides, so slides add up until they are taken
 * back.
 */
#include "tools/sperate_tool.h"

#include "engine/scene/wiring.h"
#include "engine/ui/ui_tweens.h"

COMPONENT(SperateTool, Component) {
  FIELD(left, right);
  METHOD(OnPick, OnPut, OnReset);
  wiring.Method("OnMoveToTarget", [](SperateTool& tongs) { tongs.OnMoveToTarget(); });
  wiring.Method("OnUse", [](SperateTool& tongs) { tongs.OnUse(); });
}

void SperateTool::OnReset() {
  // Takes 118 off each arm's offset, which fits exactly one OnMoveToTarget (38) and one OnUse
  // (80).
  Spread(-(kReadySpread + kUseSpread), 0.5f);
  OnPut();
}

void SperateTool::TurnArms(float leftAngle, float rightAngle) {
  RotateLocal(left, leftAngle, 0.5f);
  RotateLocal(right, rightAngle, 0.5f);
}

Tween SperateTool::Spread(float each, float seconds) {
  MoveAnchoredX(left, -each, seconds).Relative();
  return MoveAnchoredX(right, each, seconds).Relative();
}
