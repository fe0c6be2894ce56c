#pragma once

#include <string>
#include <vector>

#include "level_framework/level_step.h"
#include "levels/common/carry.h"
#include "levels/common/level_page.h"
#include "levels/common/step_controller.h"

namespace Level5 {

/// Fruit slush drinks: the order of the steps, and what they share.
class GameViewController : public StepController {
 public:
  void StartGame();
  void StartDec() override;

  /// Slides the tool in, then offers its drag to the target and waits, as `DragAndWait` does.
  Routine SlideInAndDrag(NodeOrName tool, NodeOrName target, Callback<NodeRef, NodeRef> onArrival,
                         float pause = 0);
  /// Takes the tool from the hand and moves it to `at`, in its parent.
  Routine TakeTo(NodeRef tool, Vec3 at);
  /// A knife stroke: taken from the hand, the knife goes to `at` and cuts down to the local y `bottom`; the
  /// chop is heard `chopDelay` after it starts down.
  Routine CutDown(NodeRef knife, Vec3 at, float chopDelay, float bottom);
  /// A piece of the family has reached its target: it comes off the list and lands in the slot of its
  /// number, which is kept in `number`.
  Routine CarryIn(const CarryRow& row, NodeRef piece, std::vector<NodeRef>& left, int& number);
  /// How a step ends that fills a bowl: its closing voice, the bowl's double jump as the stars burst, and
  /// Next, whose tap puts away the bowl and what it stands on.
  Routine ShowOffBowl(const char* voice, const char* bowl, const char* stand, bool ad);

 private:
  Routine Go();
};

using Step = LevelStep<GameViewController>;

using GameUIController = LevelUI<5>;
using LevelPageManager = LevelPageManagerOf<5, GameViewController>;

}  // namespace Level5
