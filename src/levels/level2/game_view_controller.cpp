#include "levels/level2/game_view_controller.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "levels/level2/eating.h"

namespace Level2 {

void GameViewController::OnCreate() {
  strawtoolprf = "strawkeli";
  if (!HasTemplate(strawtoolprf)) LogError("there is no template " + strawtoolprf);
  InitalGameTool();
  InitReference();
}

void GameViewController::InitReference() { FindProgressStarAndHandTip(); }

void GameViewController::StartGame() {
  if (AllGo) StartRoutine(Go());
}

Routine GameViewController::Go() {
  StartDec();
  co_await Seconds(1);
}

void GameViewController::StartEating() { StartRoutine(Sibling<Level2::Eating>()->MyEat()); }

COMPONENT(GameViewController, ShowcaseController) { FIELD(AllGo); }

}  // namespace Level2
