#include "levels/level5/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level5/soda.h"

namespace Level5 {

void GameViewController::OnCreate() { InitalGameTool(); }

void GameViewController::StartGame() { StartRoutine(Go()); }

Routine GameViewController::Go() {
  co_await RunStep("MakeSoda", Sibling<Soda>()->MakeSoda());
  StartDec();
  co_await Seconds(0.3f);
}

COMPONENT(GameViewController, StepController) {}

}  // namespace Level5
