#include "levels/level5/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level5/fruit.h"
#include "levels/level5/watermelon.h"

namespace Level5 {

void GameViewController::OnCreate() { InitalGameTool(); }

void GameViewController::StartGame() { StartRoutine(Go()); }

Routine GameViewController::Go() {
  co_await RunStep("MakeFruit", Sibling<Fruit>()->MakeFruit());
  co_await RunStep("MakeFruitWaterlemon", Sibling<Watermelon>()->MakeFruitWaterlemon());
  StartDec();
  co_await Seconds(0.3f);
}

Routine GameViewController::EndStep(StepEnd end) {
  _canGo = false;
  VoSound(end.voice);
  if (end.pause > 0) co_await Seconds(end.pause);
  if (end.flourish) end.flourish();
  PlayBigParticle(end.particle, end.place, true, "magic/star3");
  co_await Seconds(1);
  co_await NextTapped(Bind([this, end] {
    if (end.ad == Ad::Requested) AddADS();
    if (end.underCover) end.underCover();
    for (const std::string& props : end.hides) Get(props, false);
  }));
}

COMPONENT(GameViewController, StepController) {}

}  // namespace Level5
