#include "levels/level5/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level5/blender.h"
#include "levels/level5/blueberries.h"
#include "levels/level5/decorating.h"
#include "levels/level5/fruit.h"
#include "levels/level5/fruit_plate.h"
#include "levels/level5/soda.h"
#include "levels/level5/watermelon.h"

namespace Level5 {

void GameViewController::StartGame() { StartRoutine(Go()); }

Routine GameViewController::Go() {
  co_await RunStep("MakeFruit", Sibling<Fruit>()->MakeFruit());
  co_await RunStep("MakeFruitWaterlemon", Sibling<Watermelon>()->MakeFruitWaterlemon());
  co_await RunStep("MakeBlueberry", Sibling<Blueberries>()->MakeBlueberry());
  co_await RunStep("MakeWaterBlueberry", Sibling<Blueberries>()->MakeWaterBlueberry());
  co_await RunStep("MakeFruitPlate", Sibling<FruitPlate>()->MakeFruitPlate());
  co_await RunStep("MakeSoda", Sibling<Soda>()->MakeSoda());
  co_await RunStep("MakeBlender", Sibling<Blender>()->MakeBlender());
  StartDec();
  co_await Seconds(0.3f);
}

void GameViewController::StartDec() { Sibling<Decorating>()->StartDec(); }

COMPONENT(GameViewController, StepController) {}

}  // namespace Level5

// Declares the level's page manager and UI to scenes.
template class LevelPageManagerOf<5, Level5::GameViewController>;
