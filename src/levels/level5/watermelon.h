#pragma once

#include "levels/level5/game_view_controller.h"

namespace Level5 {

/// The child halves a watermelon, taps one half away, and scoops three balls out of the other into a bowl.
class Watermelon : public Step {
 public:
  Routine MakeFruitWaterlemon();

  /// The spoon has reached the open half, to scoop, or the bowl, to drop the ball it holds.
  Routine Movespoon1(NodeRef spoon, NodeRef target);

 private:
  Routine ShowFruit();
  Routine Halve();
  Routine ScoopBalls();
  Routine ShowOff();

  Routine Moveknife_4(NodeRef knife, NodeRef melon);
  /// The tap on the loose half: it goes, and the other half turns its red side up.
  Routine OpenHalf();

  Routine Scoop(NodeRef spoon, int ball);
  Routine Drop(NodeRef spoon, int ball);

  /// Times the spoon has reached a target: odd ones are scoops, even ones drops.
  int movespoonIndex = 0;
};

}  // namespace Level5
