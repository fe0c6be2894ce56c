/*
 * Takes numbered berries through the steps of a carry: Offer lists the pieces and lets them be
 * dragged, Take claims a dropped one and blocks further input, Land flies it to its slot, and
 * HintNext points at what remains. The list of remaining pieces belongs to the caller and goes
 * through these calls, so its content after each step is part of what is checked.
 */
#include "levels/common/carry.h"

#include "input/sprite_drag.h"
#include "shell/block_layer.h"
#include "support/engine_fixture.h"

namespace {

/// Three berries in a row, their slots in a bowl, and a pebble that is not one of them.
class CarryTest : public EngineTest {
 protected:
  // The two lists run in step: berry1 lies at x = -3 and berry3 at -1, while the hidden slots
  // stand at x = 1 to 3.
  CarryTest() {
    Load(R"(
- include: level/skeleton
  with: {page: BarePage, view: StepController, ui: BaseGameUIController}
- +Make:
    children:
      - for: {n: 1..3, x: [-3, -2, -1]}
        do:
          - berry$n: {tag: use, at: [$x, 0], Sprite: {}, CircleCollider: {}, SpriteDrag: {}}
          - slot$n: {tag: use, active: false, at: [$n, 2], Sprite: {}}
      - bowl: {tag: use, at: [2, 2]}
      - pebble: {tag: use, Sprite: {}, CircleCollider: {}, SpriteDrag: {}})");
    view = FindComponent<StepController>();
    RunFrames();
  }

  static bool Blocked() { return bool(FindComponent<BlockLayer>()); }

  Ref<StepController> view;
  // Pieces not yet dropped; Offer fills it and Take removes from it.
  std::vector<NodeRef> left;
};

// Pieces and slots are named by these words with a number from 1 to count behind them.
const CarryRow kBerries{.pieces = "berry", .slots = "slot", .count = 3, .hintTo = "bowl", .seconds = 0.3f};

TEST_F(CarryTest, EachPieceLandsInTheSlotOfItsOwnNumberWhateverTheOrder) {
  Carry::Offer(*view, kBerries, left);
  ASSERT_EQ(left.size(), 3u);
  EXPECT_TRUE(At("berry3")->Get<SpriteDrag>()->IsEnabled());

  const int number = Carry::Take(*view, kBerries, At("berry2"), left);
  EXPECT_EQ(number, 2);
  EXPECT_TRUE(Blocked()) << "one drop at a time";
  EXPECT_FALSE(At("berry2")->Get<SpriteDrag>()->IsEnabled());
  EXPECT_EQ(left, (std::vector<NodeRef>{At("berry1"), At("berry3")}));

  view->StartRoutine(Carry::Land(*view, kBerries, At("berry2"), number));
  // Half of the 0.3 seconds of flight; the next run goes to 0.45, past the landing.
  RunSeconds(0.15f);
  EXPECT_FALSE(At("slot2")->IsActive()) << "not before it has landed";
  RunSeconds(0.3f);
  EXPECT_TRUE(At("slot2")->IsActive());
  EXPECT_FALSE(At("berry2")->IsActive());
  EXPECT_FALSE(At("slot1")->IsActive());
  EXPECT_TRUE(Carry::HintNext(*view, kBerries, left));
}

TEST_F(CarryTest, APieceOfAnotherFamilyIsLeftAloneAndTheLastDropLeavesNoHint) {
  Carry::Offer(*view, kBerries, left);
  // Numbers begin at 1, which leaves 0 to say that the piece is not of this row. Nothing else may
  // change then: no block, no piece gone from the list, the pebble still draggable.
  EXPECT_EQ(Carry::Take(*view, kBerries, At("pebble"), left), 0);
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(left.size(), 3u);
  EXPECT_TRUE(At("pebble")->Get<SpriteDrag>()->IsEnabled());

  // Taking alone empties the list, with no landing needed, so there is nothing left to hint at.
  for (const char* berry : {"berry1", "berry2", "berry3"}) Carry::Take(*view, kBerries, At(berry), left);
  EXPECT_FALSE(Carry::HintNext(*view, kBerries, left));
}

}  // namespace
