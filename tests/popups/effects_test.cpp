/*
 * Runs the appear and disappear effects on small scenes and compares positions at chosen moments.
 * Positions are in world units, with the screen reaching 3.84 to the side and 5.68 up from the
 * middle. The moments lie just before and after a delay or a turn, so changed timings break these
 * tests even if the end positions stay right.
 */
#include "engine/ui/ui_fixture.h"
#include "popups/effects/appear_in_out_screen.h"
#include "popups/effects/ui_effect.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AnEffectWaitsSwingsPastItsTargetAndThenReports) {
  const NodeRef button = Load(R"(
- button:
    at: [2, 1]
    UIEffect: {appearDirection: Left, delay: 1, showMoveBackEffect: true, callBack: {onDidShow: badge.SetActive(true)}}
- badge: {active: false})");
  RunSeconds(1);
  // The delay is just over, so the button still stands one unit to the left of its place at x = 2.
  EXPECT_THAT(button->Position(), IsAt(1, 1));
  RunSeconds(0.7f);
  // This is the swing, 0.1 past the target; the callback must wait until the button has come back.
  EXPECT_THAT(button->Position(), IsAt(2.1f, 1));
  EXPECT_FALSE(At("badge")->IsActive());
  RunSeconds(0.2f);
  EXPECT_THAT(button->Position(), IsAt(2, 1));
  EXPECT_TRUE(At("badge")->IsActive());
}

TEST_F(EffectsTest, OneSignalSendsEachEffectItsOwnWay) {
  Load(R"(
- page:
    scale: 0.5
    children:
      - back: {UIEffect: {appearDirection: Up, targetType: TOP_LEFT, targetOffset: [2, -2]}}
      - onward: {UIEffect: {appearDirection: Left, disAppearType: OppositeAppearPoint, disappearDelay: 1}}
      - deaf: {UIEffect: {appearDirection: Right, showDisAppearEffect: false}})");
  RunSeconds(1);
  // The corner is at (-3.84, 5.68), and the page's scale halves the offset to (1, -1), giving
  // (-2.84, 4.68).
  EXPECT_THAT(At("back")->Position(), IsAt(-2.84f, 4.68f));
  // One static call reaches them all: back leaves the way it came, onward waits a second and
  // leaves on the opposite side, and deaf stays.
  Effect::DisAppearUI();
  RunSeconds(0.9f);
  EXPECT_THAT(At("back")->Position(), IsAt(-2.84f, 5.68f));
  EXPECT_FALSE(At("back")->IsActive());
  EXPECT_THAT(At("onward")->Position(), IsAt(0, 0));
  RunSeconds(1);
  EXPECT_THAT(At("onward")->Position(), IsAt(1, 0));
  EXPECT_THAT(At("deaf")->Position(), IsAt(0, 0));
}

TEST_F(EffectsTest, APanelSlidesToItsEdgeAndCannotBeCalledBackWhileLeaving) {
  const NodeRef node = Load(R"(
- panel:
    Sprite: ui/buttons/home
    AppearInOutScreen: {appearType: Right, autoShow: true, eventCallBack: {OnHideEnd: badge.SetActive(false)}}
- badge)");
  const auto panel = node->Get<AppearInOutScreen>();
  RunSeconds(1);
  // The sprite is 1.28 wide, so its middle rests half of that inside the edge.
  EXPECT_THAT(node->Position(), IsAt(3.84f - 0.64f, 0));
  panel->hide(false);
  // The call comes while the panel is leaving and must have no effect: the panel still goes all
  // the way out and fires its hide event, which switches the badge off.
  panel->show();
  RunSeconds(1);
  EXPECT_THAT(node->Position(), IsAt(3.84f + 1.28f / 1.5f, 0));
  EXPECT_FALSE(panel->IsShowing() || node->IsActive() || At("badge")->IsActive());
}

TEST_F(EffectsTest, AnIconDriftsToItsOwnLeft) {
  const NodeRef icon = Load("- icon: {angle: 90, Sprite: ui/buttons/home, DisplayIcon: {}}");
  RunFrames(60);
  // Turned by 90 degrees, the icon's own left points down the screen.
  EXPECT_THAT(icon->Position(), IsAt(0, -2));
}

}  // namespace
