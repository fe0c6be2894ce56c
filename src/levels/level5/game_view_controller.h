#pragma once

#include "level_framework/level_step.h"
#include "levels/common/step_controller.h"

namespace Level5 {

/// Fruit slush drinks: the order of the steps, and what they share.
class GameViewController : public StepController {
 public:
  void StartGame();
  void StartDec() override;

 private:
  void OnCreate() override;

  Routine Go();
};

using Step = LevelStep<GameViewController>;

}  // namespace Level5
