/*
 * Drags a canvas icon with the pointer and checks where it hangs, where it stands and which events
 * it raises. LoadIcon builds the same scene for each test and takes the settings that differ.
 * Pointer positions are in world units, 100 canvas units to one, so the bar at 100 across and the
 * icon at 100 up put the icon at (1, 1).
 */
#include "input/ugui_drag.h"

#include "input/input_fixture.h"

namespace {

class UGUIDragTest : public InputTest {
 protected:
  /// An icon at (1, 1), the first of two in a bar.
  void LoadIcon(const std::string& settings = "", const std::string& more = "") {
    // Doubled braces come out of fmt::format as single ones. The text in settings lands inside
    // UGUIDrag, while more adds further components beside it.
    Load(fmt::format(R"(
- zone: {{BoxCollider: {{size: [4, 4]}}}}
- Canvas:
    Canvas: {{}}
    children:
      - bar:
          at: [100, 0]
          children:
            - icon: {{at: [0, 100], Rect: {{size: [100, 100]}}, Image: {{}}, UGUIDrag: {{{}}}, {}}}
            - neighbour)",
                     settings, more));
    icon = At("icon");
    drag = icon->Get<UGUIDrag>();
    RunFrames();
  }
  void ExpectAtHome() {
    // The sibling index counts too: an icon put back behind neighbour would be at index 1.
    EXPECT_EQ(At("bar")->Child(0), icon);
    EXPECT_THAT(icon->Position(), IsAt(1, 1));
    EXPECT_THAT(icon->LocalScale(), IsAt(1, 1));
  }

  NodeRef icon;
  Ref<UGUIDrag> drag;
};

TEST_F(UGUIDragTest, HangsUnderTheCanvasWhileHeldAndIsReleasedOnce) {
  LoadIcon("dragOffset: [0, 50]");
  Watch(drag->OnEndDragAction, "end");
  Press({1.2f, 1});
  Carry({-1.8f, 3});
  EXPECT_EQ(icon->Parent(), At("Canvas"));
  Release();
  EXPECT_EQ(At("bar")->Child(0), icon);
  // The press is 0.2 right of the centre, and that grip is kept: the pointer moves by (-3, 2),
  // which takes the icon from (1, 1) to (-2, 3), and the offset of 50 canvas units lifts it to
  // 3.5.
  EXPECT_THAT(icon->Position(), IsAt(-2, 3.5f));
  EXPECT_EQ(TakeDiary(), Lines{"end"});
}

TEST_F(UGUIDragTest, GoesBackToItsPlaceAlsoBeforeAnyDrag) {
  LoadIcon("dragChangeScale: 1.5");
  using enum DragBackEffect;
  for (bool isDragged : {false, true}) {
    for (DragBackEffect effect : {Immediately, TweenPosition, TweenScale}) {
      // In the first round the icon is never pressed, so BackPosition has to cope with a drag that
      // never began. In the second it must undo the scale of 1.5 as well as the move.
      if (isDragged) Press({1, 1});
      Carry({-2, 3});
      drag->BackPosition(effect, 0.2f);
      Release();
      RunSeconds(0.3f);
      ExpectAtHome();
    }
  }
}

TEST_F(UGUIDragTest, IgnoresAPressOnItsWayBack) {
  LoadIcon("releaseAutoBack: true, backEffect: TweenPosition");
  Watch(drag->OnBeginDragAction, "begin");
  Watch(drag->OnTweenStartAction, "start");
  Watch(drag->OnEndDragAction, "end");
  Watch(drag->OnTweenOverAction, "over");
  Tap({1, 1});
  // Comes while the icon is still on its way back, and must not add a second "begin".
  Tap({1, 1});
  RunSeconds(0.6f);
  EXPECT_EQ(TakeDiary(), (Lines{"begin", "start", "end", "over"}));
}

TEST_F(UGUIDragTest, AVetoAtThePressRefusesTheWholeGesture) {
  LoadIcon();
  bool allowed = false;
  drag->DragValidCheckEvent.Add(Unowned([&] { return allowed; }));
  Press({1, 1});
  // The answer given at the press holds for the whole gesture, so allowing the drag now comes too
  // late.
  allowed = true;
  Carry({-2, 3});
  ExpectAtHome();
}

TEST_F(UGUIDragTest, ARefusedMoveLeavesItAtTheLastAllowedPoint) {
  LoadIcon("dragOnPointerDown: false, isDragOriginPoint: true");
  drag->MoveValidCheckEvent.Add(
      Unowned([](const PointerEvent& event) { return event.WorldPosition().y < 3; }));
  Press({1, 1});
  EXPECT_EQ(icon->Parent(), At("bar"));
  MoveTo({1, 2});
  Carry({1, 4});
  // (1, 2) passes the check and (1, 4) does not, so the icon stays at the last point that passed.
  EXPECT_THAT(icon->Position(), IsAt(1, 2));
}

TEST_F(UGUIDragTest, DraggedTooLowItGoesBackAndIsSwitchedOnAgain) {
  LoadIcon("backEffect: TweenPosition", "BaseTool: {}, UGUIDragRestrict: {}");
  Press({1, 1});
  Carry({1, -3});
  MoveTo({1, -3.1f});
  // No release was sent: going too low ends the drag by itself and switches dragging off until the
  // icon is home.
  EXPECT_FALSE(drag->CanDrag());
  RunSeconds(0.6f);
  EXPECT_TRUE(drag->CanDrag());
  ExpectAtHome();
}

TEST_F(UGUIDragTest, StaysInItsZone) {
  LoadIcon("", "UGUIDragTool: {Dragzone: zone}");
  Press({1, 1});
  Carry({-3, 5});
  // The zone is 4 by 4 around the origin, so the target (-3, 5) is clamped to its corner (-2, 2).
  EXPECT_THAT(icon->Position(), IsAt(-2, 2));
  Release();
  EXPECT_FALSE(At("zone")->Get<Collider>()->IsEnabled());
}

TEST_F(UGUIDragTest, CanBePutBackAsItWasAtTheStart) {
  LoadIcon();
  icon->SetPositionXY({-2, 0});
  icon->SetLocalScale(3);
  icon->SetLocalAngle(40);
  icon->SetSiblingIndex(1);
  // Sends SetDefaultPosition, SetDefaultRotation, SetDefaultScale and SetDefaultIndex, one for
  // each of the four changes above.
  for (const char* part : {"Position", "Rotation", "Scale", "Index"})
    icon->SendRequired(std::string("SetDefault") + part);
  ExpectAtHome();
  EXPECT_THAT(icon->LocalScale(), IsAt(1, 1));
  EXPECT_EQ(icon->LocalAngle(), 0);
}

}  // namespace
