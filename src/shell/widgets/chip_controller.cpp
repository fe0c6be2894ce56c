/*
 * Holds a stack of nodes in a vector whose order is their height, each with the local place where
 * it rests. New places come from PlaceOf and the current size, so a removal leaves a gap until the
 * stack is restacked. The dip moves nodes away from their resting places and back.
 */
#include "shell/widgets/chip_controller.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"

COMPONENT(ChipController, Component) {
  FIELD(chipPerfab, shakescale);
  METHOD(AddAthing, RemoveAChip);
}

namespace {

constexpr size_t kMostChips = 20;

// Index 3 gives y 0.6 and z -0.4, so higher chips also have a lower z. `bottomLevel` raises the
// chips but leaves z alone.
Vec3 PlaceOf(int index, int bottomLevel = 0) {
  return {0, 0.2f * (index + bottomLevel), -0.1f * (index + 1)};
}

}  // namespace

NodeRef ChipController::AddAChip() {
  for (const Chip& chip : chips) {
    if (!chip.node->IsActiveSelf()) return chip.node;
  }
  const NodeRef chip = Instantiate(chipPerfab, GetNode());
  // The offset is added in world space, so the resting place is read back below as a local
  // position.
  chip->SetPosition(GetNode()->Position() + PlaceOf(chips.size()));
  chip->SetAngle(0);
  chips.push_back({chip, chip->LocalPosition()});
  return chip;
}

void ChipController::AddAthing(NodeRef thing) {
  if (std::ranges::count(chips, thing, &Chip::node) > 0) return;
  thing->SetParent(GetNode());
  thing->SetLocalPosition(PlaceOf(chips.size()));
  thing->SetActive(false);
  chips.push_back({thing, thing->LocalPosition()});
}

void ChipController::RemoveAChip(NodeRef chip) {
  std::erase_if(chips, [chip](const Chip& entry) { return entry.node == chip; });
  Destroy(chip);
}

void ChipController::Restack(int bottomLevel) {
  for (size_t i = 0; i < chips.size(); ++i) {
    chips[i].rest = PlaceOf(i, bottomLevel);
    chips[i].node->SetLocalPosition(chips[i].rest);
  }
}

Routine ChipController::SortChips() {
  Restack(0);
  co_await NextFrame();
}

Routine ChipController::UpDownShake() {
  if (chips.size() > kMostChips) {
    RemoveAChip(chips.front().node);
    // The lowest level stays empty: the chip that moves from index 1 to 0 still rests at a height
    // of 0.2.
    Restack(1);
  }
  // Works on a copy, since the stack can change while the routine waits between chips; nodes that
  // are gone by then are skipped.
  const std::vector<Chip> stack = chips;
  for (int i = std::ssize(stack) - 1; i >= 0; --i) {
    const Chip& chip = stack[i];
    if (!chip.node) continue;
    // Starts from rest, so a chip still moving from an earlier dip does not carry its offset
    // along.
    chip.node->SetLocalPosition(chip.rest);
    // The depth grows with height: with 10 chips and a scale of 0.1 the top one dips 0.135 and the
    // bottom one 0. Each jump lasts 0.4 seconds but the next starts after 0.02, so they overlap as
    // a wave.
    JumpLocal(chip.node, chip.rest, -1.5f * shakescale * i / stack.size(), 1, 0.4f);
    co_await Seconds(0.02f);
  }
}
