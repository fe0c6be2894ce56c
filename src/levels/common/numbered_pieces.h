#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/common/step_controller.h"

/// A row of pieces, "<piece>1" to "<piece>N", that the child carries onto one target in any order, each
/// giving way there to its own spot, "<spot>1" to "<spot>N". Touches wait while a piece is on its way. A
/// level keeps the pieces still to carry in a list of its own, and calls these from the handler that the
/// scene binds to the pieces' drags.
struct NumberedPieces {
  std::string_view piece;
  std::string_view spot;
  int count;
  const char* target;   ///< What the pieces are carried to, where the hint hand points.
  const char* landing;  ///< The sound as a piece gives way to its spot.
  float hintAfter;      ///< From a landing to the hint at the next piece.
};

namespace Pieces {

/// Every piece of the row can be taken, and the hint hand shows the first; `left` is filled with them all.
void Offer(StepController& view, const NumberedPieces& row, std::vector<NodeRef>& left);
/// A piece has reached the target: touches wait, the piece is locked and leaves `left`. Gives its number, or
/// 0 (with an error logged) for a node that is no piece of the row, which is left alone.
int Take(StepController& view, const NumberedPieces& row, std::vector<NodeRef>& left, NodeRef piece);
/// The spot of the piece of that number.
NodeRef Spot(StepController& view, const NumberedPieces& row, int number);
/// The piece goes to its spot, and the spot shows in its place.
Routine Land(StepController& view, const NumberedPieces& row, NodeRef piece, int number);
/// After a landing, touches go on: at once when none are `left`, else after `hintAfter`, with the hint
/// at the next piece.
Routine HintNext(StepController& view, const NumberedPieces& row, const std::vector<NodeRef>& left);

}  // namespace Pieces
