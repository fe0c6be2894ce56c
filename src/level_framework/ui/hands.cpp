// The two hint hands.

#include "level_framework/base_game_ui_controller.h"
#include "shell/widgets/drag_hint.h"

void BaseGameUIController::ShowHandTip(Vec3 startPos, Vec3 endPos, float during) {
  // A hand on show keeps its present path; hide it first to give it another.
  if (!handTip || handTip->IsActiveSelf()) return;
  HideHandTip();  // A tool that hid the hand has left it moving.
  m_HandTipQue = StartDragHint(handTip, startPos, endPos, during);
}

void BaseGameUIController::HideHandTip() {
  if (!handTip) return;
  // Both the hint's sequence and the hand's own tweens are stopped, so that neither goes on moving
  // a hidden hand.
  m_HandTipQue.Kill();
  KillTweens(handTip);
  handTip->SetActive(false);
}

void BaseGameUIController::ShowHandClickTip(Vec3 pos) {
  // A hand on show stays where it is, even for another position.
  if (!handClickTip || handClickTip->IsActiveSelf()) return;
  handClickTip->SetAsLastSibling();
  handClickTip->SetPosition(pos);
  handClickTip->SetActive(true);
}

void BaseGameUIController::HideHandClickTip() {
  if (handClickTip) handClickTip->SetActive(false);
}
