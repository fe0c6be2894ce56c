#pragma once

#include "levels/level7/game_view_controller.h"

namespace Level7 {

/// The batter bowl: the child taps the almond-meal jar open and pours it into the bowl, then the sugar;
/// stirs; pours in the egg whites and stirs again, until the batter is smooth.
class Bowl : public Step {
 public:
  Routine MakeBowl();

  /// The jar's lid is tapped: it twists off.
  Routine OnDownalmondmeal_1door();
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
  using Handler = void (Bowl::*)(NodeRef, NodeRef);
  /// Says `voice` and brings in what pours, hinting the way towards `hintTo`; `pours` takes it at the bowl.
  Routine PourIn(const char* voice, const char* from, const char* hintTo, Handler pours);
};

}  // namespace Level7
