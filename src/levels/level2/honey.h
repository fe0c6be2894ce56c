#pragma once

#include "levels/level2/game_view_controller.h"

namespace Level2 {

/// The bees' honey: a little film of the bees at work, a honeycomb that cracks for the child to tap, and a
/// jigsaw of its four pieces, after which the bees bring honey.
class Honey : public Step {
 public:
  Routine MakeHoney00();  ///< The bees' film.
  Routine MakeHoney0();   ///< The honeycomb cracks, and is tapped.
  Routine MakeHoney();    ///< The jigsaw.

  // Each piece's own listener, bound in the scene. A piece accepts only its own place, its name + "b".
  void OnPickhoneycombs(NodeRef piece);
  void Drophoneycombs(NodeRef piece);
  /// The piece has reached its place.
  Routine Movemovehoneycombs(NodeRef piece, NodeRef place);

  int MovemovehoneycombsIndex = 0;  ///< Pieces in their places.

 private:
  /// The second half of the film, once the first has played to its end.
  void PlayBeesHome();
  /// Covers the screen, and behind the cover hides `nodes` and lets the step end.
  void EndBehindCover(std::vector<std::string> nodes);
  void BeesBringHoney();
};

}  // namespace Level2
