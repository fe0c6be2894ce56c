/*
 * Sets the table for another helping, either to tap away or to dip into the cups. Both routines
 * bring up the picture popup, wait 0.2 s and swap the nodes around it, so each has to put away
 * what the other way of eating left on screen. TapEating passes the dipping on to its sibling
 * DipEating, which owns the piece and the cups.
 */
#include "levels/level2/tap_eating.h"

#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"

namespace Level2 {

// The unicorn comes back whole on its tray, but the girl waits out of sight.
Routine TapEating::MyTapToEat() {
  view->Hide({"cups", "lv2eat", "eatpic1_1boxs", "decplate2"});
  Log("MyEatMyEatMyEat=====");
  view->ui->HideBottomSecondBar(false);
  view->eatPicPop->SetActive(true);
  co_await Seconds(0.2f);
  view->Get("lv2eatpicboxs", true);
  ServePicture();
  view->Get("decplate", true);
  view->eatPicPop->SetActive(false);
  view->VoSound("136");
  OfferEatButton();
  view->Get("lv2dec", false);
}

// Returns the sibling's routine itself, so whoever awaits this one waits for the dipping set-up.
Routine TapEating::MyAsmrEat() { return Sibling<DipEating>()->MyAsmrEat(); }

Routine DipEating::MyAsmrEat() {
  view->ui->HideBottomSecondBar(false);
  view->Get("lv2eat", true);
  view->eatPicPop->SetActive(true);
  co_await Seconds(0.2f);
  eatPic1_1->SetActive(true);
  view->Show({"eatpic1_1boxs", "eatpic1_1box"});
  view->eatPicPop->SetActive(false);
  view->eatPic->SetActive(false);
  view->Hide({"lv2dec", "lv2eatpicboxs", "decplate"});
  view->Show({"cups", "decplate2"});
  co_await OfferDip();
}

// Only answers the dip with sound, a wobble and sparkles; it does not end the step, so the child
// may dip again.
void DipEating::Dipeatpic1_1box(NodeRef /*piece*/, NodeRef cup) {
  view->HideMoveHand();
  view->VoSound("add_color");
  view->RotateMa(cup, 5);
  view->PlayRandomSmallParticle(cup->name);
}

COMPONENT(TapEating, TapOrDip) {}
COMPONENT(DipEating, DipTable) { METHOD(Dipeatpic1_1box); }

}  // namespace Level2
