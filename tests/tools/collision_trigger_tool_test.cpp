/*
 * Checks the tools that are dragged onto targets, in their canvas and sprite forms. Most tests
 * build a knife and three round targets, press at the origin to start a drag, carry the knife in
 * steps and look at the current collider, the hover count or the tool's picture. A release needs
 * about a second before the next drag, since the tool travels home first.
 */
#include "tools/collision_trigger_tool.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "popups/scrolling/page_view.h"
#include "support/engine_fixture.h"
#include "tools/sprite_collision_trigger_tool.h"
#include "tools/tool_target_setting.h"

namespace {

class ToolTest : public EngineTest {
 protected:
  /// Three targets in a row at y = 2, and a knife at the origin.
  void LoadKnife(const std::string& fields = "") {
    Load(R"(
- targets:
    children:
      - for: {n: 1..3, x: [-2, 0, 2]}
        do:
          - slice$n: {at: [$x, 2], CircleCollider: 0.5, children: [{Arrow: {active: false}}]}
- Canvas:
    Canvas: {}
    children:
      - knife:
          Image: ui/buttons/tick
          UGUIDrag: {releaseAutoBack: true, backEffect: TweenPosition}
          CollisionTriggerTool: {collidersContainer: targets, tool_default_Image: self, )" +
         fields + "}");
    RunFrames();
    tool = At("knife")->Get<CollisionTriggerTool>();
    // Counts hover events for the tests that expect one event for each drag.
    tool->onHoverCollisionsEvt.Add(Unowned([this] { ++hovers; }));
  }

  /// Lets what is held catch up, and wiggles it there.
  void CarryTo(Vec2 point) {
    MoveTo(point + Vec2(0.1f, 0));
    // Half a second lets the tool reach the pointer, and the move after it then ends exactly on
    // the point.
    RunSeconds(0.5f);
    MoveTo(point);
  }

  Ref<Collider> Slice(int n) { return At("slice" + std::to_string(n))->Get<Collider>(); }

  static int SoundsPlaying() {
    return std::ranges::count_if(FindComponents<AudioSource>(), [](auto s) { return s->IsPlaying(); });
  }

  Ref<CollisionTriggerTool> tool;
  int hovers = 0;
};

// Target colliders are off at rest and on during a drag. The picture changes with the press and
// changes back once the knife is home.
TEST_F(ToolTest, TargetsAreLiveOnlyDuringADragAndTheLastRemovalCallsBack) {
  LoadKnife("draggingTips: [slice1/Arrow], tool_used_sprite: ui/buttons/cross");
  EXPECT_FALSE(Slice(1)->IsEnabled());
  int done = 0;
  Press({0, 0});
  EXPECT_TRUE(At("slice1/Arrow")->IsActive());
  EXPECT_EQ(tool->tool_default_Image->GetPicture().name, "ui/buttons/cross");
  // While it is held, the knife is not found by a UI lookup at its own place.
  EXPECT_FALSE(UiNodeAt({0, 0}));
  for (int n : {1, 2, 3}) {
    // The same callback goes with all three removals but runs just at the third, when no target is
    // left.
    EXPECT_EQ(done, 0);
    CarryTo(Slice(n)->GetNode()->Position());
    EXPECT_EQ(tool->CurrentCollider(), Slice(n));
    tool->RemoveCurrentCollider(Unowned([&] { ++done; }));
  }
  EXPECT_EQ(done, 1);
  Release();
  RunSeconds(1);
  EXPECT_EQ(tool->tool_default_Image->GetPicture().name, "ui/buttons/tick");
  EXPECT_EQ(UiNodeAt({0, 0}), At("knife"));
}

// With sendHoverEvtOnce the first target holds for the whole drag: the knife goes on to slice 3,
// yet the current collider stays slice 1 and the count stays 1. The next press allows a new hover.
TEST_F(ToolTest, HoverOnceKeepsTheFirstTargetUntilTheNextDrag) {
  LoadKnife("sendHoverEvtOnce: true");
  Press({0, 0});
  CarryTo({-2, 2});
  CarryTo({2, 2});
  EXPECT_EQ(hovers, 1);
  EXPECT_EQ(tool->CurrentCollider(), Slice(1));
  Release();
  EXPECT_FALSE(Slice(3)->IsEnabled());
  RunSeconds(1);
  Press({0, 0});
  CarryTo({2, 2});
  EXPECT_EQ(hovers, 2);
}

TEST_F(ToolTest, TheCountAlwaysMatchesTheRemainingTargets) {
  LoadKnife();
  tool->RemoveTargetCollider(Slice(1));
  // Removing slice 1 again, for good or for a time, changes nothing. The count goes from 3 to 2,
  // then to 1 with slice 2 put aside.
  tool->RemoveTargetCollider(Slice(1));
  tool->TempRemoveTargetCollider(Slice(1));
  tool->TempRemoveTargetCollider(Slice(2));
  EXPECT_EQ(tool->targetColliderCount, 1);
  tool->ResetTempRemoveTarget();
  EXPECT_EQ(tool->targetColliderCount, 2);
  // A target that was put aside returns at the end of the list, so slice 2 now follows slice 3.
  // Slice 1 stays out.
  EXPECT_THAT(tool->RemainderColliders(), testing::ElementsAre(Slice(3), Slice(2)));
}

TEST_F(ToolTest, AToolThatIsCutAndHiddenFallsSilent) {
  LoadKnife("dragingToolSound: loop/cut");
  Press({0, 0});
  CarryTo({1, 0});
  tool->SetDragEnable(false);
  // Ending the drag ability in mid-drag does not stop the loop; hiding the tool does.
  EXPECT_EQ(SoundsPlaying(), 1);
  At("knife")->SetActive(false);
  RunFrames(2);
  EXPECT_EQ(SoundsPlaying(), 0);
}

TEST_F(ToolTest, TheIconIsMirroredFromTheLeftEdgeToTheRight) {
  LoadKnife("canEdgeFlip: true");
  Press({0, 0});
  // The order of the stops matters: the icon turns at an edge and keeps its side in between, so x
  // = 0 still shows -1 after a visit to the left.
  for (const auto& [x, scale] : {std::pair{-3.8f, -1}, {0, -1}, {3.8f, 1}}) {
    CarryTo({x, 0});
    EXPECT_EQ(At("knife")->LocalScale().x, scale) << x;
  }
}

// The swipe begins on the brush, a tool without a drag of its own, so the movement must reach the
// page view around it. Once the page has turned, the pen lies at the origin and can be tapped
// there.
TEST_F(ToolTest, AClickHopsAndASwipeTurnsThePage) {
  Load(R"(
- Canvas:
    Canvas: {}
    children:
      - bar:
          Rect: {size: [400, 200]}
          Image: {}
          PageView: {content: pages}
          children:
            - pages:
                Rect: {anchor: center, size: [1200, 200]}
                children:
                  - first: {children: [{brush: {Image: ui/buttons/tick, BaseTool: {}}}]}
                  - second:
                      at: [400, 0]
                      children:
                        - pen:
                            Image: ui/buttons/tick
                            UGUIDrag: {dragOnPointerDown: false}
                            BaseTool: {enableClickAnim: true, tool_default_Image: self})");
  RunFrames(2);
  Press({0, 0});
  // Six moves of 0.3 take the pointer to about -1.8, past a quarter of the 4-unit page.
  for (float x = -0.3f; x > -1.9f; x -= 0.3f) MoveTo({x, 0});
  Release();
  RunSeconds(1);
  ASSERT_EQ(At("bar")->Get<PageView>()->CurrentPage(), 1);

  int clicks = 0;
  At("pen")->Get<BaseTool>()->onToolClick.Add(Unowned([&] { ++clicks; }));
  // The second tap follows the first within about 0.05 seconds, so three taps make two clicks. The
  // last pause is short enough to find the pen still in its hop.
  for (const float pause : {0.05f, 0.5f, 0.1f}) {
    Press({0, 0});
    Release();
    RunSeconds(pause);
  }
  EXPECT_EQ(clicks, 2);
  EXPECT_GT(At("pen")->LocalPosition().y, 12.5f);
}

TEST_F(ToolTest, TheTargetSettingMatchesPartsOfNames) {
  Load(R"(
- for: {name: [red_cup, cup, plate]}
  do: [{$name: {BoxCollider: {}, children: [Arrow]}}]
- spoon: {UGUIDrag: {}, CollisionTriggerTool: {}}
- aid: {ToolTargetSetting: {startCheck: true, startSetupToolsTarget: true, toolTargetNames: cup}})");
  RunFrames(2);
  // The name "cup" matches "red_cup" and "cup" but not "plate", and the tips are the arrows under
  // the matching nodes.
  EXPECT_THAT(At("spoon")->Get<BaseTool>()->draggingTips,
              testing::ElementsAre(At("red_cup/Arrow"), At("cup/Arrow")));
  EXPECT_THAT(At("[ToolTargetSetting]")->Get<ToolTargetSetting>()->targets, testing::SizeIs(3));
}

TEST_F(ToolTest, ASpriteToolReportsOneHoverATrip) {
  // The bowl lies at another depth than the spoon, and the hover must be found all the same.
  Load(R"(
- bowl: {at: [0, 2, -2], CircleCollider: 0.5}
- shadow
- spoon:
    Sprite: ui/buttons/tick
    CircleCollider: 0.5
    SpriteDrag: {releaseAutoBack: true, backEffect: TweenPosition}
    SpriteCollisionTriggerTool: {cols: bowl, shadow: shadow, usedSprite: ui/buttons/cross, sendHoverOnce: true})");
  RunFrames();
  const auto spoon = At("spoon")->Get<SpriteCollisionTriggerTool>();
  spoon->onHover.Add(Unowned([this] { ++hovers; }));
  // The trip number is also the running total of hovers, as a trip may add just one.
  for (int trip : {1, 2}) {
    Press({0, 0});
    RunFrames();
    CarryTo({0, 2});
    EXPECT_EQ(hovers, trip);
    EXPECT_EQ(spoon->HoverCollider2D(), At("bowl")->Get<Collider>());
    EXPECT_FALSE(At("shadow")->IsActive());
    Release();
    RunSeconds(1);
    EXPECT_TRUE(At("shadow")->IsActive());
    EXPECT_EQ(At("spoon")->Get<Sprite>()->picture.name, "ui/buttons/tick");
  }
}

}  // namespace
