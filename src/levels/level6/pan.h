#pragma once

#include <vector>

#include "levels/level6/game_view_controller.h"

namespace Level6 {

/// The pan: a pan slides in, then the tray of baked drops, and the child puts each drop into its own paper
/// cup in the pan. When the six are in, the tray leaves and the pan rises, its drops hopping one after
/// another.
class Pan : public Step {
 public:
  Routine MakeEnd();

  /// A drop from the tray has reached the pan.
  Routine MoveendmoveplateList(NodeRef drop, NodeRef pan);

 private:
  /// The tray leaves, and the full pan rises with its drops hopping in turn.
  Routine Rise();

  std::vector<NodeRef> endmoveplateList;  ///< The drops still on the tray.
  int moveendplayeIndex = 0;              ///< The number of the drop on its way into the pan.
  int moveendplayeIndexi = 0;             ///< Drops put into the pan.
};

}  // namespace Level6
