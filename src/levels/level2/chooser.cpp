#include "levels/level2/chooser.h"

#include "engine/scene/wiring.h"
#include "levels/level2/game_view_controller.h"

namespace Level2 {

void Chooser::OnOpen(bool isFirstTime) {
  if (isFirstTime) SaveCosmeticSet(CrossLevelState::isLv2, "bool_isLv2_istrue");
}

void Chooser::StartEating() { Sibling<GameViewController>()->StartEating(); }

void Chooser::StartMakeup() {
  view->Get("lv2dec", false);
  Sibling<GameViewController>()->StartMakeup();
}

COMPONENT(Chooser, EndingChooser) {}

}  // namespace Level2
