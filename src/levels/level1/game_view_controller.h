#pragma once

#include "level_framework/level_step.h"
#include "levels/common/level_page.h"
#include "levels/common/showcase_controller.h"

namespace Level1 {

/// Unicorn doughnuts: the order of the steps, and what they share.
class GameViewController : public ShowcaseController {
 public:
  bool AllGo = false;  ///< Without it, no step starts.

  // The decorations chosen, as displays of the slots of "lv1dec"; 0 is none.
  int lv1onchangecolorIndex = 0;
  int lv1onchangeplateIndex = 0;
  int lv1onchangeunicornIndex = 0;
  NodeRef ColorEat;        ///< Found when the decorating starts.
  int colorhornIndex = 0;  ///< The horn that the child picked, 0 to 4.

  void StartGame();
  /// The steps after the frying, which starts this once a good batch is served.
  Routine Go2();
  void StartDec() override;
  void Eating(Ref<RenderTexturePainter> completeName) override;

 private:
  /// The steps up to the frying.
  Routine Go();
};

using Step = LevelStep<GameViewController>;
using Ad = ShowcaseController::Ad;

using GameUIController = LevelUI<1>;
using LevelPageManager = LevelPageManagerOf<1, GameViewController>;

}  // namespace Level1
