#include "levels/level1/chooser.h"

#include "engine/scene/wiring.h"
#include "engine/storage/preferences.h"
#include "levels/level1/eating.h"
#include "levels/level1/makeup.h"

namespace Level1 {

void Chooser::OnOpen(bool isFirstTime) {
  view->ClearSpriteDragAndCollider("lv1eatpicbox");
  if (isFirstTime) SaveCosmeticSet();
}

void Chooser::StartEating() { StartRoutine(Sibling<BiteEating>()->MyEat()); }

void Chooser::StartMakeup() {
  view->Get("lv1dec", false);
  Sibling<Makeup>()->MyMakeUp();
}

void Chooser::SaveCosmeticSet() {
  CrossLevelState::isLv1 = true;
  CrossLevelState::Lv1ColorIndex = Sibling<GameViewController>()->lv1onchangecolorIndex;
  Preferences::SetInt("bool_isLv1_istrue", 1);
  Preferences::SetInt("Int_Lv1ColorIndex", CrossLevelState::Lv1ColorIndex);
  Preferences::Save();
}

COMPONENT(Chooser, EndingChooser) {}

}  // namespace Level1
