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
  enum class Ad { None, BetweenSteps };

  void StartGame();
  void StartDec() override;

  /// How every step ends: its closing voice, a big particle with "magic/star3", and a second later Next
  /// behind the cross-fade. Under the cover the tap asks for the ad between steps if `ad` says so, then hides
  /// `props` and runs `andThen`, for what the next step needs set back. A step that shows off what it made
  /// waits `pause` after the voice, and `flourish` moves it as the particle goes off.
  Routine EndStep(std::string voice, std::string particle, Vec3 at, Ad ad, std::vector<std::string> props,
                  float pause = 0, Action flourish = {}, Action andThen = {});

 private:
  Routine Go();
};

using Step = LevelStep<GameViewController>;
using Ad = GameViewController::Ad;

using GameUIController = LevelUI<5>;
using LevelPageManager = LevelPageManagerOf<5, GameViewController>;

}  // namespace Level5
