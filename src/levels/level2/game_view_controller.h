#pragma once

#include "level_framework/level_step.h"
#include "levels/common/level_page.h"
#include "levels/common/showcase_controller.h"

namespace Level2 {

/// The honey and dough unicorn: the order of the steps, and what they share.
class GameViewController : public ShowcaseController {
 public:
  bool AllGo = false;        ///< Without it, no step starts.
  std::string strawtoolprf;  ///< The candy piece's template, checked at creation.

  // The decorations that are eaten, as displays of the slots of "lv2dec"; 0 is none.
  int lv2onchangebottleIndex = 0;
  int lv2onchangeunicornIndex = 0;
  int lv3onchangeSprinkleIndex = 0;
  bool isamsprinkle = false;  ///< Some sprinkles are chosen.

  GameViewController() : ShowcaseController(Showcase::KillsTweens) {}

  void StartGame();
  void StartDec() override;
  // The two endings, which the chooser starts while the screen is covered.
  void StartEating();
  void StartMakeup();
  void Eating(Ref<RenderTexturePainter> completeName) override;

 private:
  void OnCreate() override;
  void InitReference() override;

  Routine Go();
};

using Step = LevelStep<GameViewController>;
using Ad = ShowcaseController::Ad;

using GameUIController = LevelUI<2>;
using LevelPageManager = LevelPageManagerOf<2, GameViewController>;

}  // namespace Level2
