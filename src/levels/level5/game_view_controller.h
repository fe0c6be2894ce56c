#pragma once

#include <string>
#include <vector>

#include "level_framework/level_step.h"
#include "levels/common/level_page.h"
#include "levels/common/step_controller.h"

namespace Level5 {

/// Fruit slush drinks: the order of the steps, and what they share.
class GameViewController : public StepController {
 public:
  void StartGame();
  void StartDec() override;

 private:
  Routine Go();
};

using Step = LevelStep<GameViewController>;

using GameUIController = LevelUI<5>;
using LevelPageManager = LevelPageManagerOf<5, GameViewController>;

}  // namespace Level5
