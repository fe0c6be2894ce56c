#pragma once

#include "level_framework/level_step.h"
#include "levels/common/showcase_controller.h"

namespace Level2 {

/// The honey and dough unicorn: the order of the steps, and what they share.
class GameViewController : public ShowcaseController {
 public:
  bool AllGo = false;        ///< Without it, no step starts.
  std::string strawtoolprf;  ///< The candy piece's template, checked at creation.

  GameViewController() : ShowcaseController(Showcase::KillsTweens) {}

  void StartGame();

 private:
  void OnCreate() override;
  void InitReference() override;

  Routine Go();
};

using Step = LevelStep<GameViewController>;
using Ad = ShowcaseController::Ad;

}  // namespace Level2
