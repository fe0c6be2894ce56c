/*
 * Plays taps and drags against the controller's tool bindings and counts the callbacks, to show
 * when a binding is live, when it is spent and what replaces it. Where an action must not run, it
 * is one that fails the test by itself. The shared click and touch tools get the closest look,
 * because one use takes the place of another there.
 */
#include "engine/render/sprite.h"
#include "input/sprite_drag_hover_listener.h"
#include "input/sprite_touch.h"
#include "level_framework/controller_fixture.h"

namespace {

using ToolWiringTest = ControllerTest;

TEST_F(ToolWiringTest, AToolReachesItsTargetOnlyWhileItIsOpen) {
  const NodeRef spoon = Load(
      "- spoon: {at: [2, 1], CircleCollider: {}, SpriteDrag: {sendHoverEvent: true}, "
      "SpriteDragHoverListener: {}}");
  view->AddSpriteDragToolTarget(spoon, "left")->callBack.OnHoverEnterEvent.Add(Counted());
  // Presses where the spoon lies and releases over "left". The closed drag comes first and must
  // leave the spoon at (2, 1), or the second press would miss it.
  const auto dragToTarget = [&] {
    RunFrames();
    Press({2, 1});
    RunFrames(2);
    MoveTo({-2, 1});
    RunSeconds(0.5f);
    Release();
  };

  view->ClearSpriteDragAndCollider(spoon);
  dragToTarget();
  EXPECT_EQ(calls, 0);
  view->OpenSpriteDragAndCollider(spoon);
  dragToTarget();
  EXPECT_EQ(calls, 1);
}

TEST_F(ToolWiringTest, TheSharedClickToolServesOnlyItsLatestUseAndOnce) {
  view->ClickToolSet(Unowned([] { ADD_FAILURE(); }), {1, 1});
  view->ClickToolSet(Counted(), {2, 2});
  view->ShowClickHand({2, 2});
  Tap({2, 2});
  // The first tap has used the tool up, so this one finds nothing to call.
  Tap({2, 2});
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(At("HandClickTip")->IsActive());
}

TEST_F(ToolWiringTest, AWaitForTheTouchToolEndsAtThePressEvenIfItsActionUsesTheToolAgain) {
  // Runs inside the press that ends the wait and binds the same tool anew. The wait must take that
  // press as its end and not go on waiting for the new use.
  const Action again = Unowned([&] { view->UITouchToolSet(Counted(), {2, 2}); });
  const RoutineHandle wait = view->StartRoutine(view->WaitUITouchToolSet(again, "left", true));
  // Nothing listens at (2, 2) yet, so this tap neither ends the wait nor counts; the same tap
  // counts after "left" has been pressed.
  Tap({2, 2});
  EXPECT_TRUE(wait.IsRunning());
  Tap({-2, 1});
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_EQ(calls, 0);
  Tap({2, 2});
  EXPECT_EQ(calls, 1);
}

TEST_F(ToolWiringTest, AListenerMayOutliveTheRoutineThatWaited) {
  // Stopped before a frame has run, yet the first tap counts: the listener is in place as soon as
  // the routine starts, and it removes itself after one tap.
  view->StartRoutine(view->WaitEnableSpriteTouchOnce("left", Counted())).Stop();
  Tap({-2, 1});
  Tap({-2, 1});
  EXPECT_EQ(calls, 1);
}

TEST_F(ToolWiringTest, ASpriteEnabledOnceTakesOneClick) {
  const auto collider = view->Get<Collider>("left");
  // Off beforehand, so the call has to switch the collider on itself and off again after the
  // click.
  collider->SetEnabled(false);
  view->EnableSpriteTouchOnce("left", Counted(), true);
  Tap({-2, 1});
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(collider->IsEnabled());
  EXPECT_FALSE(At("HandClickTip")->IsActive());
}

TEST_F(ToolWiringTest, PressAndReleaseBindingsLastUntilTheyAreReplaced) {
  const Action stale = Unowned([] { ADD_FAILURE(); });
  // The second round replaces all four bindings of the first; any left over would fail the test.
  for (const Action& action : {stale, Action(Counted())}) {
    view->SpriteTouchDownToolSet("left", action, {1, 1});
    view->SpriteTouchUpToolSet("left", action);
    view->TouchDownToolSet(view->touchtool, action, {-2, -2});
    view->TouchUpToolSet(view->touchtool, action);
  }
  // Two taps at (1, 1) and two at (-2, -2), each with a press and a release: 4 * 2 = 8 calls.
  for (const float at : {1, 1, -2, -2}) Tap(Vec2(at));
  EXPECT_EQ(calls, 8);
}

TEST_F(ToolWiringTest, AStandByCallsTenTimesWithTheHiddenOnesToo) {
  const auto remind = Unowned([&](std::vector<Ref<Sprite>> sprites) { calls += std::ssize(sprites); });
  view->StartRoutine(view->ToolStandBy<Sprite>(view->make, remind));
  RunSeconds(34);
  // Each reminder adds the number of sprites it is handed, two here, so an eleventh within the 34
  // seconds would make 22.
  EXPECT_EQ(calls, 2 * 10);
}

}  // namespace
