/*
 * Runs the level from the washing of the cup to the decorating, and starts the endings. Go awaits
 * one routine of a sibling component after another, so a step begins only when the one before has
 * finished. The choices made while decorating are kept here, where the eating step reads them.
 */
#include "levels/level2/game_view_controller.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "levels/level2/bee_stove.h"
#include "levels/level2/chocolate.h"
#include "levels/level2/chooser.h"
#include "levels/level2/cleaning.h"
#include "levels/level2/decorating.h"
#include "levels/level2/eating.h"
#include "levels/level2/hair.h"
#include "levels/level2/hair_doughs.h"
#include "levels/level2/honey.h"
#include "levels/level2/makeup.h"
#include "levels/level2/modelling.h"
#include "levels/level2/sprinkling.h"
#include "levels/level2/tap_eating.h"

namespace Level2 {

void GameViewController::OnCreate() {
  strawtoolprf = "strawkeli";
  // A missing template is only logged; creation goes on.
  if (!HasTemplate(strawtoolprf)) LogError("there is no template " + strawtoolprf);
  StepController::OnCreate();
}

void GameViewController::InitReference() { FindProgressStarAndHandTip(); }

void GameViewController::StartGame() {
  if (AllGo) StartRoutine(Go());
}

Routine GameViewController::Go() {
  co_await RunStep("MakeClean", Sibling<Cleaning>()->MakeClean());
  co_await RunStep("MakeHoney00", Sibling<Honey>()->MakeHoney00());
  co_await RunStep("MakeHoney0", Sibling<Honey>()->MakeHoney0());
  co_await RunStep("MakeHoney", Sibling<Honey>()->MakeHoney());
  co_await RunStep("MakeBeeStove", Sibling<BeeStove>()->MakeBeeStove());
  co_await RunStep("MakeUnicorn", Sibling<Modelling>()->MakeUnicorn());
  co_await RunStep("MakeUnicornHair", Sibling<HairDoughs>()->MakeUnicornHair());
  co_await RunStep("MakeUnicornHair2", Sibling<Hair>()->MakeUnicornHair2());
  co_await RunStep("MakeChocolate", Sibling<Chocolate>()->MakeChocolate());
  co_await RunStep("MakeSprinke", Sibling<Sprinkling>()->MakeSprinke());
  // Not awaited: it opens the pages and returns, so Go ends a second later while the child is
  // still decorating.
  StartDec();
  co_await Seconds(1);
}

void GameViewController::StartDec() { Sibling<Decorating>()->StartDec(); }

// Inside this class plain Eating means the method below, so the component's type needs its
// namespace.
void GameViewController::StartEating() { StartRoutine(Sibling<Level2::Eating>()->MyEat()); }

void GameViewController::StartMakeup() { Sibling<Makeup>()->MyMakeUp(); }

// The tray meal is called off before the tap meal starts, so the two don't run at once.
void GameViewController::Eating(Ref<RenderTexturePainter> completeName) {
  Sibling<Level2::Eating>()->CallOff();
  Sibling<TapEating>()->Eating(completeName);
}

COMPONENT(GameViewController, ShowcaseController) { FIELD(AllGo); }

}  // namespace Level2

// Declares the level's page manager and UI to scenes.
template class LevelPageManagerOf<2, Level2::GameViewController>;
