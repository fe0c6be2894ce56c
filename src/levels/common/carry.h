#pragma once

#include <string_view>
#include <vector>

#include "levels/common/step_controller.h"

/// A numbered family of pieces that the child carries one at a time, in any order, each to the slot of its
/// own number: "baskets3" lands in "1dirt raspberries_1_3". The step keeps the list of the pieces still to
/// carry, and a row for the family.
struct CarryRow {
  std::string_view pieces;  ///< The pieces' names, without their number.
  std::string_view slots;   ///< The slots' names, likewise.
  int count;                ///< The pieces are numbered from 1 to this.
  const char* hintTo;       ///< Where the hint takes the next piece.
  float seconds = 0.2f;     ///< The flight to the slot.
  const char* sound = "drop_fruit";
  bool chimes = true;  ///< The slot's sparkle makes its sound.
};

namespace Carry {

/// Lists every piece of the family as still to carry, and lets each be dragged.
void Offer(StepController& view, const CarryRow& row, std::vector<NodeRef>& left);
/// Offers the family and hints at its first piece at once.
void Begin(StepController& view, const CarryRow& row, std::vector<NodeRef>& left);
/// Offers the family, hints at its first piece, and waits for the step flag that the last piece's landing
/// raises, and then for `pause`, if any.
Routine BeginAndWait(StepController& view, const CarryRow& row, std::vector<NodeRef>& left, float pause = 0);
/// Hints at the first piece still to carry. False when none is left.
bool HintNext(StepController& view, const CarryRow& row, const std::vector<NodeRef>& left);
/// A piece has reached its target: it goes off the list behind the blocker, which the step lifts once the
/// piece has landed. Gives its number; a piece of another family is left alone, with an error, and gives 0.
int Take(StepController& view, const CarryRow& row, NodeRef piece, std::vector<NodeRef>& left);
/// The piece taken flies into the slot of its number, which shows with a sparkle.
Routine Land(StepController& view, const CarryRow& row, NodeRef piece, int number);
/// Once a piece has landed, lifts the blocker and hints at the next piece: `pause` later while pieces are
/// left, at once when none is.
Routine AfterLanding(StepController& view, const CarryRow& row, const std::vector<NodeRef>& left,
                     float pause);

}  // namespace Carry
