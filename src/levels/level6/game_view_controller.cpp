#include "levels/level6/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/level6/blender.h"
#include "levels/level6/eggs.h"

namespace Level6 {

void GameViewController::InitReference() {
  FindProgressStarAndHandTip();
  progress1 = ui->GetNode()->Find("progress1");
}

void GameViewController::StartGame() { StartRoutine(Go()); }

void GameViewController::Eating(Ref<RenderTexturePainter> /*completeName*/) {
  Hide({"cup_back", "cup_0"});
  if (const NodeRef tool = eatPic->Find("EatTool")) tool->SetActive(false);
  eatPic->SetActive(false);
}

Routine GameViewController::Go() {
  co_await RunStep("MakeKnifeEgg", Sibling<Eggs>()->MakeKnifeEgg());
  co_await RunStep("MakeBlender", Sibling<Blender>()->MakeBlender());
  StartDec();
  co_await Seconds(0.3f);
}

COMPONENT(GameViewController, ShowcaseController) {}

}  // namespace Level6
