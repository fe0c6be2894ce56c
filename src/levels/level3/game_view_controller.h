#pragma once

#include "level_framework/level_step.h"
#include "levels/common/level_page.h"
#include "levels/common/showcase_controller.h"

namespace Level3 {

/// The candy mascara: the order of the steps, and what they share.
class GameViewController : public ShowcaseController {
 public:
  bool AllGo = false;  ///< Without it, no step starts.

  // The decorations that are eaten, as displays of the slots of "lv3dec"; 0 is none.
  int lv3onchangecolorIndex = 0;
  int lv3onchangebrushIndex = 0;
  int lv3onchangehornIndex = 0;
  /// A scene value of the decoration, false unless the scene sets it; nothing in this level reads it.
  bool isSyrupBule = false;

  GameViewController() : ShowcaseController(Showcase::KillsTweens, 0.15f, Chime::Random) {}

  void StartGame();
  void StartDec() override;
  // The two endings, which the chooser starts while the screen is covered.
  void StartEating();
  void StartMakeup();
  /// The eat tool has finished this canvas: the meal on the tray is called off, and the tapping goes on.
  void Eating(Ref<RenderTexturePainter> completeName) override;

 private:
  Routine Go();
};

using Step = LevelStep<GameViewController>;
using Ad = ShowcaseController::Ad;
using Finale = ShowcaseController::Finale;
using Lineup = ShowcaseController::Lineup;
using Placed = ShowcaseController::Placed;

using GameUIController = LevelUI<3>;
using LevelPageManager = LevelPageManagerOf<3, GameViewController>;

}  // namespace Level3
