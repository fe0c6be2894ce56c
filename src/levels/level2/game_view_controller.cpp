#include "levels/level2/game_view_controller.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "levels/level2/bee_stove.h"
#include "levels/level2/hair.h"
#include "levels/level2/hair_doughs.h"
#include "levels/level2/modelling.h"

namespace Level2 {

void GameViewController::OnCreate() {
  strawtoolprf = "strawkeli";
  if (!HasTemplate(strawtoolprf)) LogError("there is no template " + strawtoolprf);
  InitalGameTool();
  InitReference();
}

void GameViewController::InitReference() { FindProgressStarAndHandTip(); }

void GameViewController::StartGame() {
  if (AllGo) StartRoutine(Go());
}

Routine GameViewController::Go() {
  co_await RunStep("MakeBeeStove", Sibling<BeeStove>()->MakeBeeStove());
  co_await RunStep("MakeUnicorn", Sibling<Modelling>()->MakeUnicorn());
  co_await RunStep("MakeUnicornHair", Sibling<HairDoughs>()->MakeUnicornHair());
  co_await RunStep("MakeUnicornHair2", Sibling<Hair>()->MakeUnicornHair2());
  StartDec();
  co_await Seconds(1);
}

COMPONENT(GameViewController, ShowcaseController) { FIELD(AllGo); }

}  // namespace Level2
