#include "levels/level2/game_view_controller.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "levels/level2/chooser.h"
#include "levels/level2/decorating.h"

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

void GameViewController::StartDec() { Sibling<Decorating>()->StartDec(); }

// Until the endings are written, each leads straight back to the choice, with Next to the map.
void GameViewController::StartEating() { Sibling<Chooser>()->ComeBack(); }

void GameViewController::StartMakeup() { Sibling<Chooser>()->ComeBack(); }

COMPONENT(GameViewController, ShowcaseController) { FIELD(AllGo); }

}  // namespace Level2
