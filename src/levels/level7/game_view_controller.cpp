#include "levels/level7/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/level7/bowl.h"
#include "levels/level7/stove.h"
#include "levels/level7/tintage.h"

namespace Level7 {

void GameViewController::InitReference() {
  FindProgressStarAndHandTip();
  progress = ui->GetNode()->Find("progress1");
}

void GameViewController::StartGame() {
  AllGo = true;
  StartRoutine(Go());
}

Routine GameViewController::Go() {
  co_await RunStep("MakeBowl", Sibling<Bowl>()->MakeBowl());
  co_await RunStep("MakeStove", Sibling<Stove>()->MakeStove());
  co_await RunStep("MakeTintage", Sibling<Tintage>()->MakeTintage());
  StartDec();
  co_await Seconds(0.3f);
}

COMPONENT(GameViewController, ShowcaseController) { FIELD(AllGo); }

}  // namespace Level7
