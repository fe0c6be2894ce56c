#pragma once

#include <vector>

#include "levels/level6/game_view_controller.h"

namespace Level6 {

/// A board drops in and the child lays three eggs from a bowl on it, then cracks each on the knife's edge:
/// the white and the yolk run into the bowl below, where the white grows with every egg.
class Eggs : public Step {
 public:
  Routine MakeKnifeEgg();

  /// An egg from the bowl has reached the board.
  Routine MoveEggs(NodeRef egg, NodeRef board);
  /// The knife has reached the egg it was offered.
  Routine Moveeggknife(NodeRef knife, NodeRef egg);

 private:
  /// The egg opens: its white runs out, and then its yolk.
  Routine RunOut(NodeRef egg);
  Routine GrowWhite(int cut);

  std::vector<NodeRef> egg1List;  ///< The eggs still in the bowl, lowest number first.
  int moveeggsIndex = 0;          ///< Eggs on the board.
  int moveggsIndex = 0;           ///< The number of the egg just laid.
  int moveeggknifeIndex = 0;      ///< Eggs cracked.
  Vec3 eggknifeam{0};             ///< Where the knife stands for the latest crack.
  float eggwhitefl = 0.35f;       ///< How tall the white in the bowl grows at the latest crack.
};

}  // namespace Level6
