/*
 * Leads to a rating either directly or through a second question that follows once the first
 * pop-up has closed. Both ways end in Rate; a no to the second question resets the count of
 * completed levels instead.
 */
#include "popups/rate_us_pop_up.h"

#include "ads_bridge/plugin_manager.h"
#include "engine/scene/wiring.h"
#include "popups/dialogs/question_dialogs.h"
#include "shell/unlock_manager.h"

namespace {

void Rate() {
  UnlockManager::Instance().SaveRateused();
  PluginManager::Instance()->InternalSDk().rateUs();
}

void AskForComments() {
  BasePopUp::Show<ConfirmPopUpController>("ReteUsSecondPopUp")
      ->Show("Your suggestion and comments will be taken into consideration for our next app.",
             Unowned([](bool yes) { yes ? Rate() : UnlockManager::Instance().ResetLvCompleteCount(); }));
}

}  // namespace

COMPONENT(RateUsPopUp, BasePopUp) {
  FIELD(bg, btnRateus, btnNotNow, btnClose);
  METHOD(OnClickRateUs, OnClickWhy);
}

void RateUsPopUp::OnClickRateUs() {
  if (IsEnabled()) Rate();
}

void RateUsPopUp::OnClickWhy() {
  // A second tap during the closing would otherwise queue the question again.
  if (IsClosing()) return;
  onCloseEvent.AddOnce(Unowned(&AskForComments));
  Close();
}
