#pragma once

#include "levels/level1/game_view_controller.h"

class CollisionTriggerTool;

namespace Level1 {

/// The child drags four kinds of dough from a shelf into the rolling box, in any order.
class Filling : public Step {
 public:
  Routine MakeDoughRoll();

  // An item has been picked up, or let go.
  void OnDragRollToll(const std::string& name);
  void OnUpRollToll(const std::string& name);

  // An item has reached the box.
  Routine Onsv1Hover(Ref<CollisionTriggerTool> c) { return PutInBox(c, "sv1dough", {"sv1dough"}); }
  Routine Onsv2Hover(Ref<CollisionTriggerTool> c) { return PutInBox(c, "sv2dough", {"sv2dough"}); }
  Routine Onsv3Hover(Ref<CollisionTriggerTool> c) {
    return PutInBox(c, "sv3doughpos", {"sv3dough1", "sv3dough2"});
  }
  Routine Onsv4Hover(Ref<CollisionTriggerTool> c) { return PutInBox(c, "sv4dough", {"sv4dough"}); }

 private:
  Routine Fill();
  Routine ShowOff();

  /// Flies the item to `landing`, where `pieces` take its place.
  Routine PutInBox(Ref<CollisionTriggerTool> item, std::string landing, std::vector<std::string> pieces);
  /// Praises the second item.
  void RollPlaySound();

  int onhoverdoughtollIndex = 0;  ///< Items in the box so far.
};

}  // namespace Level1
