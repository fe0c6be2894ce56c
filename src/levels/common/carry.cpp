/*
 * Runs the carrying of a numbered family around the list `left`, which the caller owns and passes
 * to each call. Offer fills it, Take shortens it and raises the blocker, Land uses the number that
 * Take gave, and AfterLanding lowers the blocker and hints again.
 */
#include "levels/common/carry.h"

#include "engine/core/log.h"
#include "levels/common/numbered.h"
#include "shell/block_layer.h"

namespace Carry {

void Offer(StepController& view, const CarryRow& row, std::vector<NodeRef>& left) {
  // Appends to whatever `left` already holds, as nothing is cleared here.
  for (int n = 1; n <= row.count; ++n) {
    left.push_back(view.Get(Numbered(row.pieces, n)));
    view.OpenSpriteDragAndCollider(left.back());
  }
}

void Begin(StepController& view, const CarryRow& row, std::vector<NodeRef>& left) {
  Offer(view, row, left);
  HintNext(view, row, left);
}

Routine BeginAndWait(StepController& view, const CarryRow& row, std::vector<NodeRef>& left, float pause) {
  Begin(view, row, left);
  co_await view.CanGo();
  if (pause > 0) co_await Seconds(pause);
}

bool HintNext(StepController& view, const CarryRow& row, const std::vector<NodeRef>& left) {
  if (left.empty()) return false;
  view.ShowMoveHand(left.front(), row.hintTo);
  return true;
}

int Take(StepController& view, const CarryRow& row, NodeRef piece, std::vector<NodeRef>& left) {
  const int number = NumberOf(row.pieces, piece->name, row.count);
  if (number == 0) {
    LogError(fmt::format("{} is not one of {}", piece->name, row.pieces));
    return 0;
  }
  BlockLayer::Show();
  view.TakeFromHand(piece);
  std::erase(left, piece);
  return number;
}

Routine Land(StepController& view, const CarryRow& row, NodeRef piece, int number) {
  // Take's 0 for a foreign piece stops here, before a slot name is made from it.
  if (number == 0) co_return;
  const std::string slot = Numbered(row.slots, number);
  co_await view.LayInPlace(piece, slot, row.seconds, row.sound);
  view.PlayRandomSmallParticle(slot, row.chimes);
}

Routine AfterLanding(StepController& view, const CarryRow& row, const std::vector<NodeRef>& left,
                     float pause) {
  // `left` is read again after the pause, so the caller's list must outlive this routine.
  if (!left.empty()) co_await Seconds(pause);
  BlockLayer::Remove();
  HintNext(view, row, left);
}

}  // namespace Carry
