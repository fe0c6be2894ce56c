#pragma once

#include "levels/level6/game_view_controller.h"

class Text;

namespace Level6 {

/// The oven: the child opens its door, puts the tray of piped drops in and shuts it, turns the knob, and
/// presses the timer clock. The drops bake for four seconds while the clock counts; then she opens the door,
/// the oven leaves, and the baked tray is shown off.
class Oven : public Step {
 public:
  Routine MakeOvenCreamPlate();

  /// The knob's grip has reached its mark: the knob turns to "bake".
  void Move4oven_btnp1(NodeRef grip, NodeRef mark);
  /// The timer clock's button is pressed: the oven bakes for four seconds while the clock counts down, each
  /// tick at least a twentieth of a second and a frame after the one before. So at a low frame rate the clock
  /// may still count when the drops are done.
  Routine Bake();

  Ref<Text> JiShuan;  ///< The clock's read-out, set by the scene.
  int timer2 = 60;    ///< The clock's count of seconds.

 private:
  /// The door swings open or shut, and the oven shakes with a burst of `burst`.
  void SwingDoor(bool open, std::string_view burst);
  void PutTrayIn();
  Routine TakeTrayOut();
  /// Counts the clock down, a tick at a time, while it runs.
  void Update() override;

  bool istimerclock = false;  ///< The clock is counting.
  float timer1 = 0;           ///< Time gathered since the clock's latest tick.
};

}  // namespace Level6
