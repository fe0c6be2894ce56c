#include "levels/level5/game_view_controller.h"

#include "engine/scene/wiring.h"

namespace Level5 {

void GameViewController::StartGame() { StartRoutine(Go()); }

Routine GameViewController::Go() {
  StartDec();
  co_await Seconds(0.3f);
}

COMPONENT(GameViewController, StepController) {}

}  // namespace Level5
