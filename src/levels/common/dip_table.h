#pragma once

#include "level_framework/level_step.h"
#include "levels/common/step_controller.h"

/// A piece of the treat among three sauce cups, those of level/sauce_cups.yaml. A level lays the table, and
/// says what a dip does.
class DipTable : public LevelStep<StepController> {
 public:
  NodeRef eatPic1_1;  ///< The picture of the piece.

 protected:
  enum class WayOn { ByLevel, ByNext };
  explicit DipTable(WayOn wayOn = WayOn::ByLevel) : wayOn_(wayOn) {}

  /// Shows the cups, points them out one by one, and lets the child drag the piece. With `ByNext` it also
  /// offers Next, which leads back to the choice between tapping and dipping.
  Routine OfferDip();

 private:
  WayOn wayOn_;
  int MyAsmrEatIndex = 0;  ///< Visits so far.
};
