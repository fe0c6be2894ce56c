/*
 * Stages the eating by taps: MyTapToEat shows a pop-up while LayTable rearranges the table, then
 * offers the eat button, and MyAsmrEat hands its whole routine over to the DipEating sibling.
 */
#include "levels/level1/tap_eating.h"

#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/level1/dip_eating.h"
#include "levels/level1/eating.h"

namespace Level1 {

Routine TapEating::MyTapToEat() {
  Log("MyTapToEatMyTapToEatMyTapToEat=====");
  view->ui->HideBottomSecondBar(false);
  view->eatPicPop->SetActive(true);
  co_await Seconds(0.2f);
  // Laid while eatPicPop is still up, 0.2 seconds after it was shown.
  LayTable();
  view->eatPicPop->SetActive(false);
  view->VoSound("136");
  ShowBadgeFrame(0);
  OfferEatButton();
}

void TapEating::LayTable() {
  view->Hide({"cups", "lv1eat", "eatpic1_1boxs", "lv1eatpicboxs", "lv1dec"});
  Sibling<BiteEating>()->ShowChosenPlate("eatPic111plate");
  view->eatPic->SetParent(view->Get("tap_place"), false);
  ServePicture();
}

Routine TapEating::MyAsmrEat() { return Sibling<DipEating>()->MyAsmrEat(); }

COMPONENT(TapEating, TapOrDip) {}

}  // namespace Level1
