/*
 * Ties the ending's two choices to this level's eating and makeup, and saves the cosmetic set when
 * the chooser first opens.
 */
#include "levels/level1/chooser.h"

#include "engine/scene/wiring.h"
#include "levels/level1/eating.h"
#include "levels/level1/makeup.h"

namespace Level1 {

void Chooser::OnOpen(bool isFirstTime) {
  view->ClearSpriteDragAndCollider("lv1eatpicbox");
  // Later openings stop here, so a colour picked after the first one is not saved by this code.
  if (!isFirstTime) return;
  const int color = Sibling<GameViewController>()->lv1onchangecolorIndex;
  SaveCosmeticSet(CrossLevelState::isLv1, "bool_isLv1_istrue",
                  {{color, CrossLevelState::Lv1ColorIndex, "Int_Lv1ColorIndex"}});
}

void Chooser::StartEating() { StartRoutine(Sibling<BiteEating>()->MyEat()); }

void Chooser::StartMakeup() {
  view->Get("lv1dec", false);
  Sibling<Makeup>()->MyMakeUp();
}

COMPONENT(Chooser, EndingChooser) {}

}  // namespace Level1
