#pragma once

#include "level_framework/level_step.h"
#include "levels/common/showcase_controller.h"

namespace Level3 {

/// The candy mascara: the order of the steps, and what they share.
class GameViewController : public ShowcaseController {
 public:
  bool AllGo = false;  ///< Without it, no step starts.

  GameViewController() : ShowcaseController(Showcase::KillsTweens, 0.15f) {}

  void StartGame();

 private:
  Routine Go();
};

using Step = LevelStep<GameViewController>;
using Ad = ShowcaseController::Ad;

}  // namespace Level3
