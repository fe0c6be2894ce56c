/*
 * Sets the order of the level's steps, which live in sibling components. `Go` runs kneading,
 * filling and rolling, then hands over to frying; `Go2` takes the doughnut from cream to assembly
 * and opens the decorating.
 */
#include "levels/level1/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level1/assembly.h"
#include "levels/level1/cream.h"
#include "levels/level1/decorating.h"
#include "levels/level1/doughs.h"
#include "levels/level1/dressing.h"
#include "levels/level1/eating.h"
#include "levels/level1/filling.h"
#include "levels/level1/frying.h"
#include "levels/level1/kneading.h"
#include "levels/level1/mane.h"
#include "levels/level1/rolling.h"
#include "levels/level1/sugar.h"
#include "levels/level1/tap_eating.h"

namespace Level1 {

// With `AllGo` off, no step starts from here.
void GameViewController::StartGame() {
  if (AllGo) StartRoutine(Go());
}

Routine GameViewController::Go() {
  co_await RunStep("MakeDoughs", Sibling<Kneading>()->MakeDoughs());
  co_await RunStep("MakeDoughRoll", Sibling<Filling>()->MakeDoughRoll());
  co_await RunStep("MakeRollDoughs", Sibling<Rolling>()->MakeRollDoughs());
  // Returns once the oil is in, not when frying is over. `Frying` itself starts `Go2` after a good
  // batch, so adding later steps below this line would run them too early.
  co_await Sibling<Frying>()->MakeOil();
}

Routine GameViewController::Go2() {
  co_await RunStep("MakeAddCream", Sibling<Cream>()->MakeAddCream());
  co_await RunStep("MakeColorHair", Sibling<Mane>()->MakeColorHair());
  co_await RunStep("MakeEyeAndCut", Sibling<Dressing>()->MakeEyeAndCut());
  co_await RunStep("MakeColorSugars", Sibling<Sugar>()->MakeColorSugars());
  co_await RunStep("MakeColorDoughs", Sibling<Doughs>()->MakeColorDoughs());
  co_await RunStep("MakeEnd", Sibling<Assembly>()->MakeEnd());
  StartDec();
  co_await Seconds(1);
}

void GameViewController::StartDec() { Sibling<Decorating>()->StartDec(); }

// The bite meal is called off before the tap meal starts, so the two do not run together.
void GameViewController::Eating(Ref<RenderTexturePainter> completeName) {
  Sibling<BiteEating>()->CallOff();
  Sibling<TapEating>()->Eating(completeName);
}

COMPONENT(GameViewController, ShowcaseController) { FIELD(AllGo); }

}  // namespace Level1

// Declares the level's page manager and UI to scenes.
template class LevelPageManagerOf<1, Level1::GameViewController>;
