#pragma once

#include "levels/level7/game_view_controller.h"

namespace Level7 {

/// The chocolate filling: the child pours milk and chocolate into the pot on the stove, lights the fire and
/// stirs until it melts, puts the fire out and takes the pot off, cools it with the fan, pours the filling
/// into the piping bag and taps the bag shut.
class Stove : public Step {
 public:
  Routine MakeStove();

  // Each pours once it has reached what it fills: the milk and the chocolate the pot, the pot the bag.
  Routine Move2milk_1(NodeRef milk, NodeRef pot);
  Routine Move2chocolate_2(NodeRef chocolate, NodeRef pot);
  Routine Movemovepot(NodeRef pot, NodeRef bag);

  // The stir tweens have run to their ends: the chocolate has melted into the milk, and then gone smooth.
  void FInishi2stir_2();
  void Finishi2stir_3();

  /// The mitt has carried the pot's handle to the table.
  Routine Movestovep1(NodeRef mitt, NodeRef place);
  /// The filled bag is tapped: it closes.
  Routine OnDowncreampipingbag();

 private:
  Routine Heat();
  Routine Stir();
  Routine Cool();
  Routine Fill();

  Routine LightFire();
  Routine PutFireOut();
  /// The fan blows over the pot for a while, and stops.
  Routine BlowFan();
};

}  // namespace Level7
