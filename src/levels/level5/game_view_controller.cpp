#include "levels/level5/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level5/decorating.h"

namespace Level5 {

void GameViewController::OnCreate() { InitalGameTool(); }

void GameViewController::StartGame() { StartRoutine(Go()); }

Routine GameViewController::Go() {
  StartDec();
  co_await Seconds(0.3f);
}

void GameViewController::StartDec() { Sibling<Decorating>()->StartDec(); }

COMPONENT(GameViewController, StepController) {}

}  // namespace Level5
