/*
 * Swaps the decorated treat and the other eating pictures for the dipping ones, and has BiteEating
 * show the chosen plate.
 */
#include "levels/level1/dip_eating.h"

#include "engine/scene/wiring.h"
#include "levels/level1/eating.h"

namespace Level1 {

void DipEating::LayTable() {
  view->Hide({"lv1dec", "lv1eatpicboxs", "eatPic111plate"});
  view->Show({"eatpic1_1boxs", "eatpic1_1box"});
  eatPic1_1->SetActive(true);
  Sibling<BiteEating>()->ShowChosenPlate("eatpic1_1plate");
}

COMPONENT(DipEating, DipTable) {}

}  // namespace Level1
