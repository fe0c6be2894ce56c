/*
 * Checks the hints shown during play: a tap marker, eating crumbs, a pulsing circle and a cut
 * line. The first two are driven by EventBus messages and looked up by node name, the others by
 * calls on their component. The effects take time, so the tests run some before they look.
 */
#include "engine/scene/event_bus.h"
#include "input/hints/game_indicatior.h"
#include "input/hints/line_tip_controller.h"
#include "input/hints/tip_circle_controller.h"
#include "input/input_fixture.h"

namespace {

using HintsTest = InputTest;

TEST_F(HintsTest, TheTapHintIsReusedAndShownOnlyWhileTheIndicatorIsEnabled) {
  LoadUi(" [hints: {GameIndicatior: {}}]");
  // A hide may come before the first show.
  EventBus::Dispatch(GameIndicatior::EVENT_HIDE_TAP);
  EventBus::Dispatch(GameIndicatior::EVENT_SHOW_TAP, Vec3(1, 1, 0));
  EventBus::Dispatch(GameIndicatior::EVENT_SHOW_TAP, Vec3(2, 2, 0));
  EXPECT_EQ(At("hints")->ChildCount(), 1);
  EXPECT_THAT(At("TapIndicator")->Position(), IsAt(2, 2));

  EventBus::Dispatch(GameIndicatior::EVENT_HIDE_TAP);
  At("hints")->Get<GameIndicatior>()->SetEnabled(false);
  EventBus::Dispatch(GameIndicatior::EVENT_SHOW_TAP, Vec3(0));
  EXPECT_FALSE(At("TapIndicator")->IsActive());
}

TEST_F(HintsTest, CrumbsDoNotMoveUntilTheyHaveFallen) {
  LoadUi(" [hints: {GameIndicatior: {}}]");
  const auto bite = [&](float x) {
    EventBus::Dispatch(GameIndicatior::EVENT_SHOW_EAT_PARTICLE, Vec3(x, 0, 0));
    RunSeconds(0.6f);
    return At("EatParticle")->Position();
  };
  bite(1);
  // The second bite comes 0.6 seconds after the first, while its crumbs still fall, so they stay
  // at 1. At the third, 1.2 seconds have passed and they may move.
  EXPECT_THAT(bite(2), IsAt(1, 0));
  EXPECT_THAT(bite(3), IsAt(3, 0));
}

TEST_F(HintsTest, ATipCircleGrowsInPulsesAndShrinksAway) {
  const NodeRef node = Load(R"(
- circle: {Tween: {scale: 1.2, from: true, loops: -1, yoyo: true, autoPlay: true}, TipCircleController: {}})");
  RunSeconds(0.5f);
  // autoPlay alone does not show the circle: it stays at scale 0 until RestartTheTween.
  EXPECT_EQ(node->LocalScale().x, 0);
  node->Get<TipCircleController>()->RestartTheTween();
  RunSeconds(0.3f);
  EXPECT_GT(node->LocalScale().x, 1.05f);
  node->Get<TipCircleController>()->KillTheTween();
  RunSeconds(0.5f);
  EXPECT_EQ(node->LocalScale().x, 0);
}

TEST_F(HintsTest, ACutLineReplacesItsMarks) {
  const auto line = Load(R"(
- line:
    LineTipCOntroller: {}
    children: [Tip: {children: [mark]}, Part: {Particles: {}}])")
                        ->Get<LineTipCOntroller>();
  for (int length : {5, 3}) {
    line->ShowCutmeatTips({1, 1, 0}, true, length);
    RunSeconds(0.5f);
  }
  // The five marks of the first call must be gone by now, or the count would be above four.
  ASSERT_EQ(At("Tip")->ChildCount(), 4);
  EXPECT_THAT(At("Tip")->Child(3)->LocalPosition(), IsAt(0, -1.05f));
}

}  // namespace
