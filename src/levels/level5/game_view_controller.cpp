#include "levels/level5/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level5/blender.h"
#include "levels/level5/soda.h"

namespace Level5 {

void GameViewController::StartGame() { StartRoutine(Go()); }

Routine GameViewController::Go() {
  co_await RunStep("MakeSoda", Sibling<Soda>()->MakeSoda());
  co_await RunStep("MakeBlender", Sibling<Blender>()->MakeBlender());
  StartDec();
  co_await Seconds(0.3f);
}

Routine GameViewController::EndStep(std::string voice, std::string particle, Vec3 at, Ad ad,
                                    std::vector<std::string> props) {
  VoSound(voice);
  PlayBigParticle(particle, at, true, "magic/star3");
  co_await Seconds(1);
  co_await NextTapped(Bind([this, ad, props] {
    if (ad == Ad::BetweenSteps) AddADS();
    for (const std::string& prop : props) Get(prop, false);
  }));
}

COMPONENT(GameViewController, StepController) {}

}  // namespace Level5
