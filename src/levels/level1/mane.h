#pragma once

#include "levels/level1/game_view_controller.h"

namespace Level1 {

/// The child holds each of the mane's four locks until it is coloured, in any order.
class Mane : public Step {
 public:
  Routine MakeColorHair();

  // With "hairblue", the lock is "hairblue1" and its colour "hairblue2".
  void OnDownhaircolors(const std::string& name);
  void OnUphaircolors(const std::string& name);
  /// The lock of that whole name, "hairblue1", is coloured.
  void Finishhaircolors(const std::string& name);

 private:
  Routine BringLocks();
  Routine Colour();
  Routine ShowOff();

  void JumpIn(const std::string& lock);
  Routine Spin();

  int FinishhaircolorsIndex = 0;  ///< Locks coloured so far.
};

}  // namespace Level1
