#pragma once

#include <vector>

#include "level_framework/level_step.h"
#include "levels/common/level_page.h"
#include "levels/common/showcase_controller.h"

namespace Level6 {

/// Rainbow cream drops: the order of the steps.
class GameViewController : public ShowcaseController {
 public:
  GameViewController() : ShowcaseController(Showcase::KillsTweens, 0.15f) {}

  void StartGame();
  void StartDec() override;
  /// A tap-to-eat picture has been eaten up: it goes, with its cup.
  void Eating(Ref<RenderTexturePainter> completeName) override;

  /// How a step opens on the table that the last one left: half a second's pause, and then `first` comes in.
  Routine BringInFirst(NodeOrName first);
  /// Brings three things in: the middle one first, with `voice` if there is one, then the two on either side
  /// together, and pauses a moment.
  Routine BringInThree(NodeOrName middle, const char* voice, NodeOrName left, NodeOrName right);
  /// Shows the group that waits beside the table, slides it to the middle and lets it settle.
  Routine BringGroupIn(const char* group);
  /// The nodes slide off together to local x `x` in `seconds`, and are hidden there.
  Routine SlideOff(std::vector<NodeOrName> nodes, float x, float seconds);

 private:
  void InitReference() override;

  Routine Go();
};

using Step = LevelStep<GameViewController>;
using Ad = ShowcaseController::Ad;
using Finale = ShowcaseController::Finale;

using GameUIController = LevelUI<6>;
using LevelPageManager = LevelPageManagerOf<6, GameViewController>;

}  // namespace Level6
