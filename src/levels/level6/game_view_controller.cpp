#include "levels/level6/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/level6/blender.h"
#include "levels/level6/eggs.h"
#include "levels/level6/scoop_cream.h"

namespace Level6 {

void GameViewController::InitReference() {
  FindProgressStarAndHandTip();
  progress1 = ui->GetNode()->Find("progress1");
}

void GameViewController::StartGame() { StartRoutine(Go()); }

Routine GameViewController::Go() {
  co_await RunStep("MakeKnifeEgg", Sibling<Eggs>()->MakeKnifeEgg());
  co_await RunStep("MakeBlender", Sibling<Blender>()->MakeBlender());
  co_await RunStep("MakeScoopCream", Sibling<ScoopCream>()->MakeScoopCream());
  StartDec();
  co_await Seconds(0.3f);
}

COMPONENT(GameViewController, ShowcaseController) {}

}  // namespace Level6
