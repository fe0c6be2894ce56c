#pragma once

#include "levels/level2/game_view_controller.h"

namespace Level2 {

/// The child loads the dough press with the mane: a tap lifts its handle out of the way, the pink, blue,
/// yellow and green doughs go into its box one after another, where they settle in layers, and a second tap
/// presses the handle down on them.
class HairDoughs : public Step {
 public:
  /// A dough, and how deep it settles in the box: each one lies on the one before.
  struct Dough {
    const char* name;
    float depth;     ///< Local y, once it has settled.
    float thenWait;  ///< Before the next dough is offered.
  };

  Routine MakeUnicornHair();

  /// The dragged dough has reached the box; the scene may name this "Move" + the dough's name.
  Routine Movehairdoughs(NodeRef dough, NodeRef box, const Dough& settling);

 private:
  Routine LiftHandle();
  Routine BringDoughs();
  Routine FillBox();
  Routine PressDown();
  Routine ShowOff();

  Routine Lift();
  Routine Push();
};

}  // namespace Level2
