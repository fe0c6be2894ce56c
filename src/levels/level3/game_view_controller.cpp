#include "levels/level3/game_view_controller.h"

#include "engine/scene/wiring.h"

namespace Level3 {

void GameViewController::StartGame() {
  if (AllGo) StartRoutine(Go());
}

Routine GameViewController::Go() {
  StartDec();
  co_await Seconds(0.3f);
}

COMPONENT(GameViewController, ShowcaseController) { FIELD(AllGo); }

}  // namespace Level3
