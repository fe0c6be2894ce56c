#pragma once

#include "level_framework/level_step.h"
#include "levels/common/step_controller.h"

/// A piece of the treat among three sauce cups, those of level/sauce_cups.yaml. A level lays the table, and
/// says what a dip does.
class DipTable : public LevelStep<StepController> {
 public:
  NodeRef eatPic1_1;  ///< The picture of the piece.

 protected:
  /// Shows the cups, points them out one by one, and lets the child drag the piece.
  Routine OfferDip();

 private:
  int MyAsmrEatIndex = 0;  ///< Visits so far.
};
