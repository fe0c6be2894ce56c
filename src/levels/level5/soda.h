#pragma once

#include "levels/level5/game_view_controller.h"

namespace Level5 {

/// The soda: the child holds a button until a box of cans opens, loads cans into the cooler through its
/// sliding door, pours water from a jug into a bottle, and makes it fizzy at the soda maker by pulling its
/// lever down and, once the bottle is full, pushing it back up.
class Soda : public Step {
 public:
  Routine MakeSoda();

  // The box opens only while its button is held.
  void OnDown3sodabox_1btn();
  void OnUp3sodabox_1btn();
  /// The box is open.
  void Finishi3sodabox_2_2();

 private:
  Routine OpenBox();
  Routine RaiseCan();
  Routine LoadCooler();
  Routine PutCansIn();
  Routine ShutDoor();
  Routine PourWater();
  Routine FillBottle();
  void PlaceBottle();
  void StartFilling();

  /// The jug has reached the bottle.
  Routine Movemovewater(NodeRef jug, NodeRef bottle);
  /// A grip of the lever has reached its place.
  Routine Move3sodamachine_2_1handp1(NodeRef grip, NodeRef place) {
    return MoveLever(grip, place, -70, 0.8f);
  }
  Routine Move3sodamachine_2_1handp3(NodeRef grip, NodeRef place);
  /// The lever turns to `angle`, the grip and its place gone, and the step goes on.
  Routine MoveLever(NodeRef grip, NodeRef place, float angle, float seconds);
};

}  // namespace Level5
