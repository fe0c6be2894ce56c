/*
 * Plays the controller's motions on the fixture's nodes, runs the clock for a set time and reads
 * scale, angle or position in between, so that a wrong tempo shows as well as a wrong end. Several
 * tests begin a motion over a running one or after a finished one, since either way the node has
 * to come to rest in its true state.
 */
#include "engine/render/sprite.h"
#include "level_framework/controller_fixture.h"

namespace {

using ControllerMotionsTest = ControllerTest;

TEST_F(ControllerMotionsTest, AShakeWidensAMirroredNodeToo) {
  for (float sign : {1, -1}) {
    At("left")->SetLocalScale({sign, 1});
    view->Shake("left");
    RunSeconds(0.25f);
    // The squash multiplies the scale the node already has, so a mirrored node goes to -1.15 and
    // not to -0.85.
    EXPECT_NEAR(At("left")->LocalScale().x, sign * 1.15f, 0.01f);
    EXPECT_NEAR(At("left")->LocalScale().y, 0.85f, 0.01f);
    RunSeconds(1);
  }
}

TEST_F(ControllerMotionsTest, OverlappingShakesAllCallBackAndLeaveNoSquash) {
  for (int shake = 0; shake < 3; ++shake) {
    view->Shake("left", Counted());
    // Shorter than a shake, which is still squashed after 0.25 seconds in the test above, so the
    // next one begins on a node out of shape.
    RunSeconds(0.2f);
  }
  RunSeconds(1);
  EXPECT_EQ(At("left")->LocalScale(), Vec2(1));
  EXPECT_EQ(calls, 3);

  At("left")->SetLocalScale(2);
  view->Shake("left", {}, 0.15f, 0);
  RunFrames(2);
  EXPECT_EQ(At("left")->LocalScale(), Vec2(2));
}

TEST_F(ControllerMotionsTest, AWobbleEndsUpright) {
  At("left")->SetLocalAngle(40);
  view->RotateMa("left", 15);
  // Five swings of six frames each; the node ends at 0, not at the 40 it began with.
  for (float angle : {-15, 15, -15, 15, 0}) {
    RunFrames(6);
    EXPECT_NEAR(DeltaAngle(At("left")->LocalAngle(), angle), 0, 1);
  }
}

TEST_F(ControllerMotionsTest, AHopBegunInTheAirLandsFirstAndEndsOnTheGround) {
  view->JumpTwo("left", 0.2f, 2, 0.6f);
  RunSeconds(0.1f);
  ASSERT_GT(At("left")->Position().y, 1.05f) << "in the air";
  view->JumpTwo("left", 0.5f, 2, 0.6f);
  // No frame has run since the call, so the landing happens inside JumpTwo; otherwise the new hop
  // would take a height in the air for its ground.
  EXPECT_THAT(At("left"), IsAt(-2, 1)) << "landed at once";
  RunSeconds(0.15f);
  EXPECT_GT(At("left")->Position().y, 1.2f) << "and hops again";
  RunSeconds(0.6f);
  EXPECT_THAT(At("left"), IsAt(-2, 1));

  view->JumpTwo("left", 0.5f, 2, 0.6f);
  RunSeconds(1);
  // Moved by hand after the hop is over: landing it once more would pull it back to (-2, 1).
  At("left")->SetPosition({0, 0, 0});
  view->JumpTwo("left", 0.5f, 2, 0.6f);
  RunSeconds(1);
  EXPECT_THAT(At("left"), IsAt(0, 0)) << "a hop that is over is not landed again";
}

TEST_F(ControllerMotionsTest, AnUnregisteredNameIsLoggedAndTheCallerGoesOn) {
  view->Shake("typo", Counted());
  EXPECT_FALSE(view->MyDoMoveX("typo", 1, 1));
  RunSeconds(1);
  EXPECT_EQ(calls, 0);
  // One error from each of the two calls.
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ControllerMotionsTest, ShortcutsShowOrHideTheNodeFirst) {
  view->MyDoMoveX("middle", 3, 0.5f);
  EXPECT_THAT(view->SetPosition("left", {1, 1, 0}, false), IsAt(1, 1));
  RunSeconds(0.6f);
  EXPECT_THAT(At("middle"), IsAt(3, 0));
  EXPECT_TRUE(At("middle")->IsActive());
  EXPECT_FALSE(At("left")->IsActive());

  EXPECT_FLOAT_EQ(view->ExchangeAlpha("left", -0.2f), 0.8f);
  EXPECT_EQ(view->GetAlpha("topping"), -1);
  EXPECT_FALSE(At("topping")->IsActive());
  EXPECT_EQ(TakeErrors().size(), 3u);
}

}  // namespace
