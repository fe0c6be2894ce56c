#include "levels/level3/tap_eating.h"

#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/level3/eating.h"
#include "levels/level3/game_view_controller.h"

namespace Level3 {
namespace {

/// The stickers that a page may have placed on the treat, in a scene that offers them.
void HideStickers(NodeRef dec) {
  if (const NodeRef stickers = dec->Find("CSS")) stickers->SetActive(false);
}

}  // namespace

void GameViewController::Eating(Ref<RenderTexturePainter> completeName) {
  Sibling<Level3::Eating>()->CallOff();
  Sibling<TapEating>()->Eating(completeName);
}

Routine TapEating::MyTapToEat() {
  view->Hide({"lv3eat", "eatpic1_1box", "cups", "lv3eatpicboxs"});
  Log("MyEatMyEatMyEat=====");
  view->ui->HideBottomSecondBar(false);
  view->eatPicPop->SetActive(true);
  co_await Seconds(0.2f);
  LayTable();
  view->eatPicPop->SetActive(false);
  HideStickers(view->dec);
  view->VoSound("136");
  OfferEatButton();
  view->Get("lv3dec", false);
}

// The candy mascara stands large in the middle.
void TapEating::LayTable() {
  view->eatPic->SetParent(view->Get("tap_place"), false);
  ServePicture();
}

Routine TapEating::MyAsmrEat() { return Sibling<DipEating>()->MyAsmrEat(); }

void DipEating::LayTable() {
  view->Hide({"lv3dec", "lv3eatpicboxs"});
  HideStickers(view->dec);
  eatPic1_1->SetActive(true);
  view->Show({"eatpic1_1boxs", "eatpic1_1box"});
}

COMPONENT(TapEating, TapOrDip) {}
COMPONENT(DipEating, DipTable) {}

}  // namespace Level3
