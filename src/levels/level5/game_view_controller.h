#pragma once

#include <string>
#include <vector>

#include "level_framework/level_step.h"
#include "levels/common/step_controller.h"

namespace Level5 {

/// How a step ends: what `EndStep` says, shows and puts away.
struct StepEnd {
  std::string voice;               ///< Said first.
  float pause = 0;                 ///< Then, after this long,
  Action flourish;                 ///< this runs, if given,
  std::string particle;            ///< as this burst goes off with a chime
  Place place;                     ///< here.
  std::vector<std::string> hides;  ///< What the tap on Next puts away behind the cross-fade,
  Action underCover;               ///< after running this, if given,
  StepController::Ad ad = StepController::Ad::None;  ///< and asking for the ad, if so.
};

/// Fruit slush drinks: the order of the steps, and what they share.
class GameViewController : public StepController {
 public:
  void StartGame();

  /// Every step ends so, with no showcase: praise, stars, and a second later Next. The routine ends once Next
  /// has been tapped and the step's props are put away, while the cross-fade still hides the kitchen.
  Routine EndStep(StepEnd end);

 private:
  void OnCreate() override;

  Routine Go();
};

using Step = LevelStep<GameViewController>;
using Ad = StepController::Ad;

}  // namespace Level5
