/*
 * Passes hand hints and step buttons on to `ui`, which must be set before any of these calls.
 * Hints first turn their places into points, and are left out when a place cannot be located.
 */
#include "level_framework/base_game_ui_controller.h"
#include "level_framework/base_game_view_controller.h"

void BaseGameViewController::ShowMoveHand(const Place& start, const Place& end, float during) {
  const auto from = Locate(start);
  const auto to = Locate(end);
  // Both ends are needed. If one is missing, nothing is shown and nothing already showing is
  // hidden.
  if (from && to) ui->ShowHandTip(*from, *to, during);
}

void BaseGameViewController::ShowClickHand(const Place& pos) {
  if (const auto point = Locate(pos)) ui->ShowHandClickTip(*point);
}

void BaseGameViewController::HideMoveHand() { ui->HideHandTip(); }
void BaseGameViewController::HideClickHand() { ui->HideHandClickTip(); }

void BaseGameViewController::HideHands() {
  HideMoveHand();
  HideClickHand();
}

void BaseGameViewController::ShowNextBtn(Action action) { ui->ShowNextStepBtn(std::move(action)); }
void BaseGameViewController::ShowNextBtnMask(Action action) { ui->ShowNextStepBtn2(std::move(action)); }
void BaseGameViewController::ShowBeforeBtn(Action action) { ui->ShowBeforeStepBtn(std::move(action)); }
void BaseGameViewController::ClearNextBtn() { ui->ClearNextStepBtn(); }
void BaseGameViewController::ClearBerforeBtn() { ui->ClearBeforeStepBtn(); }

void BaseGameViewController::ClearNextAndBeforBtns() {
  ClearNextBtn();
  ClearBerforeBtn();
}
