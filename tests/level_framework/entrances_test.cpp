/*
 * Sends props in and out of the view and checks their start, their end, the hints, the touch block
 * and the callbacks. Times are chosen just before and just after a movement should be over.
 */
#include "engine/render/sprite.h"
#include "input/sprite_touch.h"
#include "level_framework/controller_fixture.h"

namespace {

using EntrancesTest = ControllerTest;

TEST_F(EntrancesTest, PropsComeFromTheirOwnSideAndGoBackHiddenToTheirPlace) {
  view->ObsDomoveInAndWait("left", Counted());
  view->ToolJumpIn("middle", Counted());
  // left stands at x = -2 and starts from the left edge side, at -10; middle stands at 0 and
  // starts from the right, at 8.
  EXPECT_THAT(At("left"), IsAt(-10, 1));
  EXPECT_THAT(At("middle"), IsAt(8, 0));
  RunSeconds(1.5f);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(At("middle")->IsActive());

  view->ObMoveAway("left", 0.2f, Counted());
  view->ToolJumpAway("middle", Counted(), 0.3f, 0.5f);
  RunSeconds(0.75f);
  EXPECT_LT(At("left")->Position().x, -5);
  EXPECT_GT(At("middle")->Position().x, 5);
  RunSeconds(0.25f);
  EXPECT_EQ(calls, 4);
  // Once hidden, the props are back at their places, not left outside. The count of 4 includes the
  // two entrances.
  EXPECT_THAT(At("left"), IsAt(-2, 1));
  EXPECT_THAT(At("middle"), IsAt(0, 0));
  EXPECT_FALSE(At("left")->IsActive() || At("middle")->IsActive());
}

TEST_F(EntrancesTest, OnlyASlideHintsTowardsTheOrigin) {
  view->ToolJumpIn("left", Vec3(0));
  RunSeconds(1.5f);
  EXPECT_FALSE(At("HandUITip")->IsActive());

  view->ObsDomoveInAndWait("left", Vec3(0));
  view->ToolJumpIn("topping", true);
  RunSeconds(0.9f);
  EXPECT_TRUE(At("HandUITip")->IsActive());
  // The hand starts on left, the prop that slid in, while the click hint sits on topping at (1,
  // 2).
  EXPECT_THAT(At("HandUITip"), IsAt(-2, 1));
  EXPECT_THAT(At("HandClickTip"), IsAt(1, 2));
}

TEST_F(EntrancesTest, AJumpBlocksTouchesPastItsLanding) {
  view->Get<SpriteTouch>("left")->onDown.Add(Counted());
  view->ToolJumpIn("left");
  RunSeconds(0.8f);
  Tap({-2, 1});
  EXPECT_EQ(calls, 0);
  RunSeconds(0.3f);
  Tap({-2, 1});
  EXPECT_EQ(calls, 1);
}

TEST_F(EntrancesTest, AStaggeredSlideCallsBackOnceHoweverFewComeIn) {
  // Pairs a root with the seconds until its callback. iconD holds no Sprite and calls back at
  // once, middle is a single one, and Make holds two.
  const std::pair<const char*, float> cases[] = {{"iconD", 0}, {"middle", 1}, {"Make", 1}};
  for (const auto& [root, seconds] : cases) {
    view->ChoseMoveIn<Sprite>(At(root), Counted());
    EXPECT_EQ(calls, seconds == 0 ? 1 : 0) << root;
    RunSeconds(seconds + 0.1f);
    EXPECT_EQ(calls, 1) << root;
    // The extra time would expose a second call from a later sprite.
    RunSeconds(2);
    EXPECT_EQ(std::exchange(calls, 0), 1) << root;
  }
}

}  // namespace
