#include "levels/level5/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level5/fruit_plate.h"

namespace Level5 {

void GameViewController::OnCreate() { InitalGameTool(); }

void GameViewController::StartGame() { StartRoutine(Go()); }

Routine GameViewController::Go() {
  co_await RunStep("MakeFruitPlate", Sibling<FruitPlate>()->MakeFruitPlate());
  StartDec();
  co_await Seconds(0.3f);
}

COMPONENT(GameViewController, StepController) {}

}  // namespace Level5
