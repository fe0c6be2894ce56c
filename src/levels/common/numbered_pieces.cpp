/*
 * Keeps the level's `left` list in step with the drags: `Offer` fills it, `Take` removes the piece
 * that arrived and yields its number, `Land` swaps that piece for the spot of the same number, and
 * `HintNext` points at whatever is then first. `Take` puts the touch block up and `HintNext` takes
 * it down, so a successful `Take` has to be followed by a `HintNext`.
 */
#include "levels/common/numbered_pieces.h"

#include <algorithm>

#include "levels/common/numbered.h"
#include "shell/block_layer.h"

namespace Pieces {

void Offer(StepController& view, const NumberedPieces& row, std::vector<NodeRef>& left) {
  for (int n = 1; n <= row.count; ++n) {
    left.push_back(view.Get(Numbered(row.piece, n)));
    view.OpenSpriteDragAndCollider(left.back());
  }
  view.ShowMoveHand(left.front(), row.target);
}

int Take(StepController& view, const NumberedPieces& row, std::vector<NodeRef>& left, NodeRef piece) {
  const int number = NumberOf(row.piece, piece->name, row.count);
  // Numbers run from 1, which leaves 0 free to mean no match; in a row of 3, a fourth piece ends
  // here too, before touches are blocked.
  if (number == 0) {
    LogError(
        fmt::format("{} is none of the pieces {}1 to {}{}", piece->name, row.piece, row.piece, row.count));
    return 0;
  }
  BlockLayer::Show();
  view.TakeFromHand(piece);
  std::erase(left, piece);
  return number;
}

NodeRef Spot(StepController& view, const NumberedPieces& row, int number) {
  return view.Get(Numbered(row.spot, number));
}

Routine Land(StepController& view, const NumberedPieces& row, NodeRef piece, int number) {
  const NodeRef spot = Spot(view, row, number);
  co_await Move(piece, spot->Position(), 0.2f);
  view.VoSound(row.landing);
  piece->SetActive(false);
  spot->SetActive(true);
}

Routine HintNext(StepController& view, const NumberedPieces& row, const std::vector<NodeRef>& left) {
  if (left.empty()) co_return BlockLayer::Remove();
  co_await Seconds(row.hintAfter);
  BlockLayer::Remove();
  view.ShowMoveHand(left.front(), row.target);
}

}  // namespace Pieces
