#pragma once

#include "levels/level2/game_view_controller.h"

namespace Level2 {

/// The child holds the sprinkle machine's buttons until the cup is full; two hands close it with a lid and
/// the chocolate unicorn, and the finished treat is photographed for eating.
class Sprinkling : public Step {
 public:
  Routine MakeSprinke();

  /// Enough sprinkles have fallen. The machine locks its buttons at the same moment.
  void FinishSprinkle();

 private:
  Routine Arrive();
  Routine Sprinkle();
  Routine CloseCup();
  Routine ShowOff();

  Routine PutOnLid();
  Routine PutOnTopper();
  /// What fell into the cup goes with it from now on.
  void KeepSprinkles();
};

}  // namespace Level2
