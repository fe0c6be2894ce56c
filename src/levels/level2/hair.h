#pragma once

#include "levels/level2/game_view_controller.h"

namespace Level2 {

/// The child finishes the dough unicorn: holds the press to squeeze out its mane, drags its ears on, taps its
/// horn into place, and brushes glitter from the pot onto its hands and feet.
class Hair : public Step {
 public:
  Routine MakeUnicornHair2();

  void OnDowndoughtool2();
  void OnUpdoughtool2();
  /// The press has squeezed out the mane.
  void Finishdoughtool2();

  /// The brush has come over the glitter pot, or over the limb whose turn it is.
  Routine Moveyellowbrush(NodeRef brush, NodeRef target);

 private:
  Routine PressHair();
  Routine PutOnEars();
  Routine PutOnHorn();
  Routine Glitter();
  Routine ShowOff();

  Routine Moveunicorndoughs1_ears(NodeRef ears, NodeRef unicorn);
  Routine HornJumpsOn();
  Routine Dip(NodeRef brush, NodeRef pot);
  Routine Scrub(NodeRef brush, NodeRef limb);
  /// Back home, then offered for the next place to brush.
  Routine SendBack(NodeRef brush, const char* next);

  int MoveyellowbrushIndex = 0;  ///< Dips of the brush in the pot.
};

}  // namespace Level2
