/*
 * Runs the level's nine making steps as one coroutine, so each step starts only after the one
 * before it has been awaited. The steps are sibling components, looked up as their turn comes.
 * Decorating then takes over, and eating and makeup are separate entries that Go never reaches
 * itself.
 */
#include "levels/level3/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level3/blue_white.h"
#include "levels/level3/chooser.h"
#include "levels/level3/decorating.h"
#include "levels/level3/dough_runner.h"
#include "levels/level3/drink.h"
#include "levels/level3/eating.h"
#include "levels/level3/ice_machine.h"
#include "levels/level3/ice_machine_opening.h"
#include "levels/level3/makeup.h"
#include "levels/level3/pipes.h"
#include "levels/level3/purple_machine.h"
#include "levels/level3/rolling.h"
#include "levels/level3/sugar.h"

namespace Level3 {

void GameViewController::StartGame() {
  if (AllGo) StartRoutine(Go());
}

Routine GameViewController::Go() {
  co_await RunStep("MakeOpenIcemachine", Sibling<IceMachineOpening>()->MakeOpenIcemachine());
  co_await RunStep("MakeOpenDrink", Sibling<Drink>()->MakeOpenDrink());
  co_await RunStep("MakeIcemachine", Sibling<IceMachine>()->MakeIcemachine());
  co_await RunStep("MakePipe", Sibling<Pipes>()->MakePipe());
  co_await RunStep("MakeDoughGame", Sibling<DoughRunner>()->MakeDoughGame());
  co_await RunStep("MakeRollDough", Sibling<Rolling>()->MakeRollDough());
  co_await RunStep("MakeSugar", Sibling<Sugar>()->MakeSugar());
  co_await RunStep("MakeDoughBlueWhite", Sibling<BlueWhite>()->MakeDoughBlueWhite());
  co_await RunStep("MakePurpleMachine", Sibling<PurpleMachine>()->MakePurpleMachine());
  // A plain call, not awaited: Go lingers 0.3 seconds more and ends, whatever the decorating is
  // doing.
  StartDec();
  co_await Seconds(0.3f);
}

void GameViewController::StartDec() { Sibling<Decorating>()->StartDec(); }

// The namespace is spelled out because this class has a method named Eating, which would hide the
// type.
void GameViewController::StartEating() { StartRoutine(Sibling<Level3::Eating>()->MyEat()); }

void GameViewController::StartMakeup() { Sibling<Makeup>()->MyMakeUp(); }

COMPONENT(GameViewController, ShowcaseController) { FIELD(AllGo, isSyrupBule); }

}  // namespace Level3

// Declares the level's page manager and UI to scenes.
template class LevelPageManagerOf<3, Level3::GameViewController>;
