#pragma once

#include "levels/level7/game_view_controller.h"

namespace Level7 {

/// The batter bowl: the child taps the almond-meal jar open and pours it into the bowl, then the sugar;
/// stirs; pours in the egg whites and stirs again, until the batter is smooth.
class Bowl : public Step {
 public:
  Routine MakeBowl();

  /// The jar's lid is tapped: it twists off.
  void OnDownalmondmeal_1door();
  // Each pours as soon as it reaches the bowl.
  void Movealmondmeal_1(NodeRef jar, NodeRef bowl);
  void Movesugart(NodeRef sugar, NodeRef bowl);
  void Moveeggbowl(NodeRef eggs, NodeRef bowl);

  // The stir tweens have run to their ends: the first stir, and the two phases of the second.
  void Finishistir1mix();
  void Finishistir1mix22();
  void Finishistir1mix2();

 private:
  Routine PourAlmondMeal();
  Routine PourSugar();
  /// The first stir, of the almond meal and the sugar.
  Routine StirIn();
  Routine PourEggWhites();
  /// The second stir, in two phases, until the batter is smooth.
  Routine StirSmooth();

  Routine OpenLid();
  /// Whatever the stirrer was doing, the bowl shows it is done and the step goes on.
  void StirDone(const char* stirrer);
};

}  // namespace Level7
