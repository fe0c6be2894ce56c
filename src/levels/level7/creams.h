#pragma once

#include "levels/level7/game_view_controller.h"

namespace Level7 {

/// The coloured creams: the child pours base cream from the big bowl into six small bowls, a colour into each
/// from six bottles, three at a time, and whisks the bowls one after another, red to purple, each twice over.
class Creams : public Step {
 public:
  /// What each bowl is whisked to, and what its finish brings.
  struct Cream;

  Routine MakeCreams();

  /// The big bowl has reached a small one that still waits for its cream.
  Routine MoveBowlsList(NodeRef bowl, NodeRef small);
  /// A bottle has reached its own bowl.
  void Movejuicesred(NodeRef bottle, NodeRef small);
  /// The whisk has reached its bowl.
  void Movecreammix(NodeRef whisk, NodeRef small);

  /// A whisking tween has run to its end: the scene calls it by the name of the bowl and the phase.
  void Whisked(const Cream& cream, int phase);

  int movebowlIndex = 0;  ///< Pours of base cream begun.

 private:
  Routine PourBases();
  Routine PourJuices();
  Routine Whisk();
};

}  // namespace Level7
