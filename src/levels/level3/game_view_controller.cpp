#include "levels/level3/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level3/chooser.h"
#include "levels/level3/decorating.h"
#include "levels/level3/eating.h"

namespace Level3 {

void GameViewController::StartGame() {
  if (AllGo) StartRoutine(Go());
}

Routine GameViewController::Go() {
  StartDec();
  co_await Seconds(0.3f);
}

void GameViewController::StartDec() { Sibling<Decorating>()->StartDec(); }

void GameViewController::StartEating() { StartRoutine(Sibling<Level3::Eating>()->MyEat()); }

// Until the makeup is written, it leads straight back to the choice, with Next to the map.
void GameViewController::StartMakeup() { Sibling<Chooser>()->ComeBack(); }

COMPONENT(GameViewController, ShowcaseController) { FIELD(AllGo); }

}  // namespace Level3
