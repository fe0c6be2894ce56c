#pragma once

#include "levels/level7/game_view_controller.h"

namespace Level7 {

/// The oven: five taps bake the tray of shells. The child opens the door, puts the tray in, shuts the door
/// and turns the knob; the shells bake for four seconds under the progress bar, and a last tap on the door
/// brings the tray out, the shells baked.
class OvenTin : public Step {
 public:
  Routine MakeOvenTin();

  /// A tap on the shut door, for a scene that lets the door itself be touched: it opens, and the step goes
  /// on. Left unbound here, since a tap while the oven bakes would end the bake's wait.
  void OnDownovendoor1();

 private:
  /// Door open, tray in, door shut and the knob turned.
  Routine LoadOven();
  /// The bake, and the door opened on the tray.
  Routine BakeShells();

  void OpenDoor();
  void PutTrayIn();
  void ShutDoor();
  void TurnKnob();
  Routine Bake();
  Routine TakeTrayOut();
};

}  // namespace Level7
