#pragma once

#include "levels/level3/game_view_controller.h"

namespace Level3 {

/// The child pours syrup, then sugar, into the pot on the stove, lights the fire with the knob, stirs the pot
/// until the sugar has melted, and turns the fire off again.
class Sugar : public Step {
 public:
  Routine MakeSugar();

  /// The syrup bottle, or the sugar bag, has reached the pot.
  Routine Movesyrup2(NodeRef bottle, NodeRef pot);
  Routine Movesugar2(NodeRef bag, NodeRef pot);

  // The sugar melts for as long as the stirrer stays in the pot.
  void MoveInmixsugartool(NodeRef tool, NodeRef pot);
  void MoveOutmixsugartool(NodeRef tool, NodeRef /*pot*/) { Dropmixsugartool(tool); }
  void Dropmixsugartool(NodeRef tool);
  /// The sugar has melted.
  void Finishmixsugartool();

 private:
  /// Taps the knob, which turns to `angle`, and waits for the turn.
  Routine TurnKnob(float angle, Action turned);
  void LightFire();
  /// The fire goes out, and the stove slides away, leaving its pot to be shown off.
  void PutFireOut();
  Routine Stir();
};

}  // namespace Level3
