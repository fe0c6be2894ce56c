#include "levels/level3/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level3/ice_machine.h"

namespace Level3 {

void GameViewController::StartGame() {
  if (AllGo) StartRoutine(Go());
}

Routine GameViewController::Go() {
  co_await RunStep("MakeIcemachine", Sibling<IceMachine>()->MakeIcemachine());
  StartDec();
  co_await Seconds(0.3f);
}

COMPONENT(GameViewController, ShowcaseController) { FIELD(AllGo); }

}  // namespace Level3
