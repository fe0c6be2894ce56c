/*
 * Carries numbered eggs to their nests through the calls in the order they belong: Offer fills
 * `left`, Take removes a piece, locks it and blocks touches, Land swaps it for its nest, and
 * HintNext lifts the block. Land and HintNext are routines, so they are started on the view and
 * need time run before their end shows.
 */
#include "levels/common/numbered_pieces.h"

#include "input/sprite_drag.h"
#include "shell/block_layer.h"
#include "support/engine_fixture.h"

namespace {

const NumberedPieces kEggs{"egg", "nest", 2, "basket", "drop_egg", 0.3f};

/// Two eggs to carry into a basket, where each has a nest of its own; and a stone that is none of them.
class NumberedPiecesTest : public EngineTest {
 protected:
  NumberedPiecesTest() {
    // The stone has the same tag and components as the eggs, so only its name keeps it out of the
    // row. The nests start hidden, so a nest that shows is proof of a landing.
    Load(R"(
- include: level/skeleton
  with: {page: BarePage, view: StepController, ui: BaseGameUIController}
- +Make:
    children:
      - egg1: {tag: use, at: [-3, 0], Sprite: {}, CircleCollider: {}, SpriteDrag: {}}
      - egg2: {tag: use, at: [-2, 0], Sprite: {}, CircleCollider: {}, SpriteDrag: {}}
      - stone: {tag: use, at: [-1, 0], Sprite: {}, CircleCollider: {}, SpriteDrag: {}}
      - basket: {tag: use, at: [2, 0]}
      - nest1: {tag: use, at: [2, 1], active: false}
      - nest2: {tag: use, at: [3, 1], active: false})");
    view = FindComponent<StepController>();
    RunFrames();
    Pieces::Offer(*view, kEggs, left);
  }

  static bool Blocked() { return bool(FindComponent<BlockLayer>()); }

  Ref<StepController> view;
  std::vector<NodeRef> left;
};

TEST_F(NumberedPiecesTest, EachPieceTakenInAnyOrderGivesWayToItsOwnSpot) {
  ASSERT_EQ(left.size(), 2u);
  EXPECT_TRUE(At("egg2")->Get<SpriteDrag>()->IsEnabled());

  const int number = Pieces::Take(*view, kEggs, left, At("egg2"));
  EXPECT_EQ(number, 2);
  EXPECT_EQ(left, std::vector<NodeRef>{At("egg1")});
  EXPECT_FALSE(At("egg2")->Get<SpriteDrag>()->IsEnabled()) << "locked while code moves it";
  EXPECT_TRUE(Blocked()) << "touches wait while it is on its way";

  // The number from Take picks the spot: egg2 is the first one taken, yet it opens nest2 and not
  // nest1.
  view->StartRoutine(Pieces::Land(*view, kEggs, At("egg2"), number));
  RunSeconds(0.3f);
  EXPECT_FALSE(At("egg2")->IsActive());
  EXPECT_TRUE(At("nest2")->IsActive());
  EXPECT_FALSE(At("nest1")->IsActive());

  view->StartRoutine(Pieces::HintNext(*view, kEggs, left));
  EXPECT_TRUE(Blocked()) << "until the hint comes";
  RunSeconds(0.35f);
  EXPECT_FALSE(Blocked());
}

TEST_F(NumberedPiecesTest, ANodeOfAnotherRowIsLeftAlone) {
  // Piece numbers start at 1, so 0 can mean that nothing was taken.
  EXPECT_EQ(Pieces::Take(*view, kEggs, left, At("stone")), 0);
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(left.size(), 2u);
  EXPECT_TRUE(At("stone")->Get<SpriteDrag>()->IsEnabled());
  EXPECT_FALSE(Blocked());
}

TEST_F(NumberedPiecesTest, TheLastLandingLetsTouchesThroughAtOnce) {
  Pieces::Take(*view, kEggs, left, At("egg1"));
  view->StartRoutine(Pieces::HintNext(*view, kEggs, left));
  // Lets the first block lift, so that the one seen after the second Take is that call's own.
  RunSeconds(0.35f);
  Pieces::Take(*view, kEggs, left, At("egg2"));
  EXPECT_TRUE(Blocked());
  view->StartRoutine(Pieces::HintNext(*view, kEggs, left));
  RunFrames();
  EXPECT_FALSE(Blocked()) << "no hint to wait for";
}

}  // namespace
