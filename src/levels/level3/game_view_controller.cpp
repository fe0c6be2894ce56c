#include "levels/level3/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level3/chooser.h"
#include "levels/level3/decorating.h"
#include "levels/level3/makeup.h"

namespace Level3 {

void GameViewController::StartGame() {
  if (AllGo) StartRoutine(Go());
}

Routine GameViewController::Go() {
  StartDec();
  co_await Seconds(0.3f);
}

void GameViewController::StartDec() { Sibling<Decorating>()->StartDec(); }

// Until the meal is laid, eating leads straight back to the choice, with Next to the map.
void GameViewController::StartEating() { Sibling<Chooser>()->ComeBack(); }

void GameViewController::StartMakeup() { Sibling<Makeup>()->MyMakeUp(); }

COMPONENT(GameViewController, ShowcaseController) { FIELD(AllGo); }

}  // namespace Level3
