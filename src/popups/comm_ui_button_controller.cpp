/*
 * Leads from the level's buttons to other pages and to the share pop-up. The way to the map goes
 * through a question, and any answer but yes stays in the level.
 */
#include "popups/comm_ui_button_controller.h"

#include "engine/scene/wiring.h"
#include "popups/base_pop_up.h"
#include "popups/dialogs/question_dialogs.h"
#include "shell/loading.h"

COMPONENT(CommUIButtonController, Component) {
  FIELD(nextStepPar);
  METHOD(OnClickHomeButton, OnClickMapButton, OnClickShareButton);
}

void CommUIButtonController::OnClickHomeButton() { Loading::Create("HomePage", 1); }

void CommUIButtonController::OnClickMapButton() {
  const auto leave = [](bool yes) {
    if (yes) Loading::Create("MapPage", 1);
  };
  ConfirmPopUpController::CreateAlert()->Show("Make A New \n Candied Pony Palette?", Bind(leave), "leave");
}

void CommUIButtonController::OnClickShareButton() {
  // Hidden just while the pop-up is being placed, not for as long as it is open.
  nextStepPar->SetActive(false);
  BasePopUp::Show("SharePopUp");
  nextStepPar->SetActive(true);
}
