#pragma once

#include <vector>

#include "levels/level3/game_view_controller.h"

namespace Level3 {

/// The child carries ice cream in a scoop to three pipe bottoms, in any order, and then taps each bottom so
/// that it jumps onto its pipe.
class Pipes : public Step {
 public:
  Routine MakePipe();

  /// The scoop has reached an empty bottom: it fills it, and goes home for the next one.
  Routine Movepipescoop(NodeRef scoop, NodeRef bottom);

  int MovepipescoopIndex = 0;      ///< Bottoms filled so far.
  std::vector<NodeRef> pipesList;  ///< The bottoms still empty, in pipe order: the hint shows the first.

 private:
  Routine Fill();
  /// The scoop tips the ice cream of fill `fill` into the bottom, and straightens.
  Routine TipInto(NodeRef scoop, NodeRef bottom, int fill);
  Routine Press();
  /// Bottom `n` (1 to 3) jumps onto its pipe.
  void PressBottom(int n);
};

}  // namespace Level3
