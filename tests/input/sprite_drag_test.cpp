/*
 * Checks dragging a sprite and the listener that tells what it is dragged over. A press begins the
 * drag on a following frame, which is why Grab runs one. The tool then trails the pointer ever
 * more closely, so tests run 30 or 70 frames where exact places matter. Targets are sought at the
 * tip and not at the tool: a tool at (-2, -1) is over a at (-2, -2). The diary records events in
 * the order they are told.
 */
#include "input/sprite_drag.h"

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "input/input_fixture.h"
#include "input/input_util.h"
#include "input/slide_trigger_gesture.h"
#include "input/sprite_drag_hover_listener.h"

namespace {

class SpriteDragTest : public InputTest {
 protected:
  /// A tool at (1, 1) whose trigger lies one unit below it, clear of its own collider.
  void LoadTool(const std::string& settings = "", const std::string& more = "") {
    // Braces are doubled for fmt. settings ends the SpriteDrag mapping, where YAML accepts the
    // trailing comma left by an empty one. more holds further top-level items and must start in
    // the first column.
    tool = Load(fmt::format(R"(
- tool:
    at: [1, 1]
    Sprite: {{order: 2}}
    CircleCollider: {{}}
    SpriteDrag: {{triggerPos: tip, sendHoverEvent: true, {}}}
    SpriteDragHoverListener: {{specifiedTargets: [a, b]}}
    children: [tip: {{at: [0, -1]}}]
- a: {{at: [-2, -2], Sprite: {{}}, BoxCollider: {{}}}}
- b: {{at: [-2, -3], BoxCollider: {{}}}}
- stranger: {{at: [-2, -4], BoxCollider: {{}}}}
{})",
                            settings, more));
    drag = tool->Get<SpriteDrag>();
    listener = tool->Get<SpriteDragHoverListener>();
    RunFrames();
  }
  int Order() const { return tool->Get<Sprite>()->sortingOrder; }

  NodeRef tool;
  Ref<SpriteDrag> drag;
  Ref<SpriteDragHoverListener> listener;
};

TEST_F(SpriteDragTest, FollowsEverMoreCloselyFromWhereItWasGrabbed) {
  LoadTool();
  // Grabbed 0.2 to the right of its middle, the tool keeps that offset: a pointer at -1.8 leaves
  // it at -2.
  Press({1.2f, 1});
  EXPECT_FALSE(drag->IsDragging());
  RunFrames();
  MoveTo({2.2f, 1});
  // The first move covers about a third of the way: 1.32, where full reach would be 2.
  EXPECT_NEAR(tool->Position().x, 1.32f, 1e-3f);
  RunFrames(70);
  MoveTo({-1.8f, 3});
  EXPECT_THAT(tool->Position(), IsAt(-2, 3));
}

TEST_F(SpriteDragTest, LeavesAPressToWhatLiesInFront) {
  LoadTool("", "- lid: {at: [1, 1, -1], BoxCollider: {}}");
  const auto picksUp = [&] {
    Grab({1, 1});
    const bool isDragging = drag->IsDragging();
    Release();
    return isDragging;
  };
  EXPECT_FALSE(picksUp());
  // With this off the lid in front no longer matters, but isOnUI and a real UI graphic still block
  // the press.
  drag->dragIgnoreTop = false;
  EXPECT_TRUE(picksUp());
  InputUtil::isOnUI = true;
  EXPECT_FALSE(picksUp());
  // Shared by all drags, so it must be reset, or it would block the next press in place of the
  // canvas.
  InputUtil::isOnUI = false;
  LoadUi(" [blocker: {Rect: stretch, Image: {}}]");
  EXPECT_FALSE(picksUp());
}

TEST_F(SpriteDragTest, TheLastCheckDecidesAndIsAskedUntilItAllows) {
  LoadTool();
  bool allowed = false;
  // This listener allows the drag, yet the refusal of the last one wins. The pointer stays down,
  // and the next frame asks again.
  drag->DragValidCheckEvent.Add(Unowned([] { return true; }));
  drag->DragValidCheckEvent.Add(Unowned([&] { return allowed; }));
  Grab({1, 1});
  EXPECT_FALSE(drag->IsDragging() || drag->CanDrag());
  allowed = true;
  RunFrames();
  EXPECT_TRUE(drag->IsDragging() && drag->CanDrag());
}

TEST_F(SpriteDragTest, GoingBackBeforeAnyDragLeavesItWhereItStands) {
  LoadTool("dragChangeOrder: 5");
  using enum DragBackEffect;
  for (DragBackEffect effect : {Immediately, TweenPosition, TweenScale}) {
    // No drag has raised the order, so there is nothing to lower; lowering it anyway would give 2
    // - 5 = -3.
    drag->BackPosition(effect, 0.2f);
    drag->BackPosition(effect, 0.2f);
    RunSeconds(0.3f);
    EXPECT_THAT(tool->Position(), IsAt(1, 1));
    EXPECT_EQ(tool->LocalScale(), Vec2(1));
    EXPECT_EQ(Order(), 2);
  }
}

TEST_F(SpriteDragTest, IsRaisedWhileHeldAndLoweredOnlyOnce) {
  LoadTool("dragChangeOrder: 5, dragOffsetZ: -1, dragChangeScale: 2, dragChangeRotate: 30");
  Grab({1, 1});
  Carry({3, 3});
  EXPECT_EQ(std::tuple(Order(), tool->Position().z, tool->LocalScale().x, tool->LocalAngle()),
            std::tuple(7, -1, 2, 30));
  Release();
  RunSeconds(0.3f);
  EXPECT_EQ(std::tuple(Order(), tool->Position().z, tool->LocalScale().x, tool->LocalAngle()),
            std::tuple(2, 0, 1, 0));
  // The release has already undone order, depth, scale and angle, so going back only has to move
  // the tool.
  drag->BackPosition();
  EXPECT_THAT(tool->Position(), IsAt(1, 1));
  EXPECT_EQ(Order(), 2);
}

TEST_F(SpriteDragTest, IsLockedOnItsWayBackAndRunsOneShotsOnce) {
  LoadTool("releaseAutoBack: true, backEffect: TweenPosition");
  Watch(drag->OnTweenStartAction, "start");
  Watch(drag->OnEndDragAction, "end");
  Watch(drag->OnTweenBackAction, "back");
  Watch(drag->OnTweenBackActionOnce, "once");
  // The second round lacks "once", as that listener is dropped after its first call.
  for (const Lines& expected : {Lines{"start", "end", "back", "once"}, Lines{"start", "end", "back"}}) {
    Grab({1, 1});
    Carry({3, 3});
    Release();
    EXPECT_FALSE(drag->IsEnabled());
    RunSeconds(0.6f);
    EXPECT_EQ(TakeDiary(), expected);
  }
}

TEST_F(SpriteDragTest, AReleaseMissedWhileDeafDoesNotLetTheNextTouchDrag) {
  LoadTool();
  Watch(drag->OnEndDragAction, "end");
  Grab({1, 1});
  drag->touchEnable = false;
  // This release goes unheard, and when touchEnable returns a different touch is down, which the
  // tool must not take for its own.
  Release();
  Press({-3, 4});
  drag->touchEnable = true;
  Carry({-3, 3});
  EXPECT_THAT(tool->Position(), IsAt(1, 1));
  EXPECT_EQ(TakeDiary(), Lines{"end"});
}

TEST_F(SpriteDragTest, LosingFocusReleasesButCuttingTheDragIsSilent) {
  LoadTool("dragChangeOrder: 5");
  Watch(drag->OnEndDragAction, "end");
  Grab({1, 1});
  drag->SetCanDrag(false);
  Release();
  EXPECT_EQ(TakeDiary(), Lines{});
  // No SetCanDrag(true) is needed first: the call above cut the drag then under way and does not
  // bar the next one.
  Grab({1, 1});
  InputFeed::SetFocus(false);
  RunFrames(2);
  EXPECT_EQ(TakeDiary(), Lines{"end"});
  EXPECT_EQ(Order(), 2);
}

TEST_F(SpriteDragTest, AResumedDragGoesOnAtTheNextPressWithoutABegin) {
  LoadTool();
  Grab({1, 1});
  Watch(drag->OnBeginDragAction, "begin");
  drag->PauseDragState();
  drag->ResumeDragState();
  // The pointer is still down, yet the resumed drag waits for a new press.
  Carry({3, 3});
  EXPECT_THAT(tool->Position(), IsAt(1, 1));
  Release();
  Grab({1, 1});
  Carry({3, 3});
  EXPECT_THAT(tool->Position(), IsAt(3, 3));
  EXPECT_EQ(TakeDiary(), Lines{});
}

TEST_F(SpriteDragTest, TheListenerTellsOfEnteringLeavingAndDropping) {
  LoadTool();
  auto& events = listener->callBack;
  events.OnHoverEnterEvent.Add(Unowned([&](NodeRef, NodeRef target) { Note("enter " + target->name); }));
  events.OnHoverExitEvent.Add(Unowned([&](NodeRef, NodeRef target) { Note("exit " + target->name); }));
  Watch(events.OnDropEvent, "drop");
  Watch(events.OnDropInEvent, "in");
  Watch(events.OnDropOutEvent, "out");
  Grab({1, 1});
  RunFrames(70);
  // The tip lies one lower and visits a, b, stranger, b and empty space. Going straight from a to
  // b tells no exit from a, and returning to b right after leaving it tells nothing.
  for (Vec2 point : {Vec2(-2, -1), Vec2(-2, -2), Vec2(-2, -3), Vec2(-2, -2), Vec2(2, 2)}) MoveTo(point);
  Release();
  EXPECT_EQ(TakeDiary(), (Lines{"enter a", "enter b", "exit b", "drop", "out"}));

  Grab({2, 2});
  RunFrames(70);
  MoveTo({-2, -3});
  Release();
  // The tip ends on stranger, a collider that is no target, so the drop counts as neither in nor
  // out.
  EXPECT_EQ(TakeDiary(), Lines{"drop"});
}

TEST_F(SpriteDragTest, TheTriggerReachesAsFarAsItsShape) {
  // The edge of a is 0.5 from the tip, within the radius of 0.7. The range reaches it once turned
  // by 90 degrees, so its 0.7 counts from the centre; as a full length it would reach only 0.35.
  LoadTool("triggerRadius: 0.7, triggerRange: [0.1, 0.7]");
  Watch(listener->callBack.OnDropInEvent, "in");
  using enum DragTriggerType;
  for (auto [type, angle, reaches] :
       {std::tuple{Point, 0, false}, {Circle, 0, true}, {Range, 0, false}, {Range, 90, true}}) {
    drag->triggerType = type;
    drag->triggerPos->SetLocalAngle(angle);
    Grab({1, 1});
    Carry({-1, -1});  // Half a unit to the right of a target's edge.
    Release();
    // Puts the tool back at (1, 1), where the next round grabs it.
    drag->SetDefaultPosition();
    EXPECT_EQ(TakeDiary().size(), reaches ? 1u : 0u);
  }
}

TEST_F(SpriteDragTest, AnImmediateReturnDropsAtTheStart) {
  LoadTool("releaseAutoBack: true");
  Watch(listener->callBack.OnDropInEvent, "in");
  Watch(listener->callBack.OnDropOutEvent, "out");
  Grab({1, 1});
  Carry({-2, -1});
  // The tip is over a now, but the tool returns before the drop is judged, and at the start there
  // is no target under it.
  Release();
  EXPECT_EQ(TakeDiary(), Lines{"out"});
}

TEST_F(SpriteDragTest, TargetsMayBeRemovedAndDestroyedInMidDrag) {
  LoadTool();
  listener->callBack.OnHoverEnterEvent.Add(Unowned([&](NodeRef, NodeRef target) {
    // The listener removes itself while it runs, then its target, and destroys the other target,
    // all in mid-drag.
    listener->callBack.OnHoverEnterEvent.RemoveAllListeners();
    listener->RemoveSpecifiedTarget(target, true);
    Destroy(At("b"));
  }));
  Grab({1, 1});
  Carry({-2, -1});
  Carry({-2, -2});
  Release();
  listener->RemoveSpecifiedTarget(At("stranger"));
  EXPECT_FALSE(At("a"));
  EXPECT_EQ(listener->RemovedSpecifiedTargetCount(), 2);
  EXPECT_EQ(listener->TotalSpecifiedTargetCount(), 2);
}

TEST_F(SpriteDragTest, ASecondIndicatorReplacesTheFirst) {
  LoadTool("", "- first: {active: false}\n- second: {active: false}");
  for (const char* name : {"first", "second"})
    listener->AddSpecifiedTarget(At("a")->Get<Collider>(), At(name));
  Grab({1, 1});
  EXPECT_FALSE(At("first")->IsActive());
  EXPECT_TRUE(At("second")->IsActive());
}

TEST_F(SpriteDragTest, ACloneCallsItsOwnBindings) {
  const NodeRef source = Load(R"(
- sticker:
    CircleCollider: {}
    SpriteDrag: {}
    SpriteDragHoverListener: {callBack: {OnPickEvent: glow.SetActive(true)}}
    children: [glow: {active: false}])");
  const NodeRef copy = Clone(source);
  // Moves the copy off the source, so that the press reaches the copy alone.
  copy->SetPositionXY({2, 2});
  RunFrames();
  Grab({2, 2});
  EXPECT_TRUE(copy->Find("glow")->IsActive());
  EXPECT_FALSE(source->Find("glow")->IsActive());
}

TEST_F(SpriteDragTest, TheSlideGestureTakesOverAtItsTarget) {
  LoadTool("", "- slide: {SlideTriggerGesture: {dragFrom: tool, dragTo: a}}");
  Watch(At("slide")->Get<SlideTriggerGesture>()->OnFinished, "finished");
  Grab({1, 1});
  Carry({-2, -1});
  // The gesture has finished and holds the tool on a, faded out, so this move must not carry it
  // along.
  Carry({3, 3});
  EXPECT_THAT(tool->Position(), IsAt(-2, -2));
  EXPECT_EQ(tool->Get<Sprite>()->Alpha(), 0);
  EXPECT_EQ(TakeDiary(), Lines{"finished"});
}

TEST_F(SpriteDragTest, OnlyTheFullDragCallsItsOwnColliderAHoverOut) {
  for (const std::string kind : {"SpriteDrag", "SpriteDragNew"}) {
    // A listener that was never started hears the messages without needing a full drag.
    const NodeRef node = Load("- node: {CircleCollider: {}, SpriteDragHoverListener: {enabled: false}, " +
                              kind + ": {sendHoverEvent: true}}");
    Watch(node->Get<SpriteDragHoverListener>()->callBack.OnHoverOutEvent, kind);
    Grab({0, 0});
    // Both kinds must really be dragging, or the silence of SpriteDragNew would prove nothing.
    EXPECT_TRUE(node->Get<DragBase>()->IsDragging());
    Destroy(node);
    Release();
  }
  EXPECT_EQ(TakeDiary(), Lines{"SpriteDrag"});
}

}  // namespace
