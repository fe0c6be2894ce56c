/*
 * Checks the shared tool logic that levels build on: moving a tool to its target, erasing and
 * showing sprites, progress bars, the hint hand and the developer keys. Most tests load a
 * workbench with one cake and one spoon, call the logic directly and step the clock, while a
 * shared counter records the callbacks. Effects are timed, so a test runs a little past the given
 * duration before it looks.
 */
#include "engine/core/clock.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/event_bus.h"
#include "engine/ui/image.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/audio_manager.h"
#include "shell/block_layer.h"
#include "shell/widgets/progress_indicator.h"
#include "support/engine_fixture.h"
#include "tools/basic_tool_logic_manager.h"
#include "tools/collision_trigger_tool.h"
#include "tools/common_tool_logic_manager.h"
#include "tools/handle_target.h"
#include "tools/sperate_tool.h"
#include "tools/ui_tool_complete_check.h"

namespace {

class ToolLogicTest : public EngineTest {
 protected:
  void LoadBench() {
    Load(R"(
- include: fixtures/tools/workbench
- +Make:
    children:
      - cake: {from: target, at: [1, 2, 3], Sprite: ui/buttons/tick}
- +Tools:
    children:
      - Spoon: {from: tool, with: {targets: [cake]}, UGUIDrag: {triggerPos: tip}, children: [{tip: {at: [-50, 80]}}]})");
    RunFrames(2);
    view = FindComponent<BaseGameViewController>();
    spoon = At("Spoon")->Get<CollisionTriggerTool>();
    spoon->onHoverCollisionsEvt.RemoveAllListeners();
    // Calling the hover by hand makes the cake the current target without a drag. The bench's own
    // listeners were removed first, so they do not react to it.
    spoon->OnToolHover({At("cake")->Get<Collider>()});
  }

  void Strike(Key key) {
    InputFeed::PressKey(key);
    RunFrames();
    InputFeed::ReleaseKey(key);
    // The frame after the release lets the next strike of the same key count as a new press.
    RunFrames();
  }

  static void ExpectAt(NodeRef node, Vec2 point) {
    EXPECT_LT(glm::distance(Vec2(node->Position()), point), 1e-3f) << node->name;
  }

  const Ref<CommonToolLogicManager> logic = CommonToolLogicManager::Instance();
  Ref<BaseGameViewController> view;
  Ref<CollisionTriggerTool> spoon;
  int calls = 0;
  const Action count = Unowned([this] { ++calls; });
};

TEST_F(ToolLogicTest, AMoveLandsTheTriggerPointOnTheTargetBehindABlocker) {
  LoadBench();
  logic->HandleMoveToTarget(spoon, count, 0.2f, {0.5f, 0, 0});
  EXPECT_TRUE(FindComponent<BlockLayer>());
  RunSeconds(0.3f);
  // The tip, not the spoon's centre, lands on the cake's x of 1 plus the offset of 0.5. The spoon
  // keeps its own depth although the cake lies at z = 3.
  ExpectAt(At("tip"), {1.5f, 2});
  EXPECT_EQ(At("Spoon")->Position().z, 0);
  EXPECT_FALSE(FindComponent<BlockLayer>());
  EXPECT_EQ(calls, 1);
}

TEST_F(ToolLogicTest, ErasingASpriteFillsTheBarAndCallsBackOnce) {
  LoadBench();
  std::vector<float> reports;
  EventBus::Add<std::string, float>(ProgressIndicator::EVENT_SET_PROGRESS,
                                    Unowned([&](std::string, float share) { reports.push_back(share); }));
  const auto sprite = At("cake")->Get<Sprite>();
  for (int call = 0; call < 4; ++call) logic->HandleEraseSpriteRenderer(sprite, count, 0.25f, true);
  // The bar is full when 0.7 has been erased: 0.25 / 0.7 is 0.357, 0.5 / 0.7 is 0.714, and 0.75 is
  // already past the end and held at 1.
  EXPECT_THAT(reports, testing::Pointwise(testing::FloatNear(0.01f), {0.357f, 0.714f, 1.0f, 1.0f}));
  RunSeconds(0.6f);
  EXPECT_EQ(sprite->Alpha(), 0);
  EXPECT_EQ(calls, 1);

  for (int call = 0; call < 6; ++call) logic->HandleDisplaySpriteRenderer(sprite, count, 0.25f, false);
  // Four steps of 0.25 fill the sprite, so the fifth and sixth calls each call back, on top of the
  // one from erasing.
  EXPECT_EQ(calls, 3) << "showing calls back on every call past full";
}

TEST_F(ToolLogicTest, TheMixerIsDoneAtItsLastHoverAndABarStepCallsBack) {
  LoadBench();
  view->OnWaterMixComplete.Add(Unowned(count));
  // Mixing takes 125 hovers, and 124 must not be enough. The spoon is then sent home.
  for (int hover = 0; hover < 124; ++hover) view->OnWaterMixerHover(spoon);
  EXPECT_EQ(calls, 0);
  view->OnWaterMixerHover(spoon);
  EXPECT_EQ(calls, 1);
  RunSeconds(1);
  ExpectAt(At("Spoon"), {0, 0});

  view->ShowIndicatorByStep(0.5f, count);
  RunSeconds(0.3f);
  EXPECT_EQ(view->indicator->progress->FillAmount(), 0.5f);
  EXPECT_EQ(calls, 2);
}

TEST_F(ToolLogicTest, TheHintHandLoopsFromAToolToItsTargetUntilHidden) {
  LoadBench();
  const NodeRef hand = At("HandUITip");
  logic->ShowCollisionTriggerToolHandTip(spoon, hand);
  RunSeconds(3.3f);
  ExpectAt(hand, {1, 2});
  logic->HideHandTip(hand);
  RunSeconds(1);
  // Another second shows that hiding also stops the loop, as the hand has not moved on.
  ExpectAt(hand, {1, 2});
  EXPECT_FALSE(hand->IsActive());
}

TEST_F(ToolLogicTest, TheDeveloperKeysWorkOnlyInADebugRun) {
  // The manager must exist before a key is struck, as it is the one that answers.
  BasicToolLogicManager::Instance();
  Strike(Key::F);
  EXPECT_EQ(Clock::TimeScale(), 1);
  SetDebugRun(true);
  Strike(Key::F);
  Strike(Key::F);
  // Two strikes of F bring the speed to 5, and N puts it back to 1.
  EXPECT_EQ(Clock::TimeScale(), 5);
  Strike(Key::N);
  EXPECT_EQ(Clock::TimeScale(), 1);

  Strike(Key::D);  // With no page.
  LoadScene("PracticeLevel");
  RunFrames(3);
  EXPECT_FALSE(At("Dec")->IsActive());
  Strike(Key::D);
  EXPECT_TRUE(At("Dec")->IsActive());

  LoadScene("Waypoint");  // A page of its own, with no level behind it.
  RunFrames(3);
  Strike(Key::D);
  // The key must cope with a page that has no level, and leave the page in place.
  EXPECT_TRUE(FindNode("page"));
}

TEST_F(ToolLogicTest, ABlendGoesThereAndBack) {
  const NodeRef node = Load("- ball: {at: [1, 0]}");
  BasicToolLogicManager::Instance()->DoBlendPosition(node, {2, 1, 0}, 1, count);
  RunFrames(30);
  // The offset (2, 1) is added to the start (1, 0). The given second covers both ways, so the far
  // point comes after 30 frames and the start again after 60, with one frame to spare.
  ExpectAt(node, {3, 1});
  RunFrames(31);
  ExpectAt(node, {1, 0});
  EXPECT_EQ(calls, 1);
}

TEST_F(ToolLogicTest, ResettingTongsUndoesTheirSpreading) {
  const auto tongs =
      Load("- tongs: {SperateTool: {left: l, right: r}, children: [l, r]}")->Get<SperateTool>();
  // The use starts inside the callback of the move, so a single count at the end shows that both
  // steps ran in turn.
  tongs->OnMoveToTarget(Unowned([&] { tongs->OnUse(count); }));
  RunSeconds(3.2f);
  ExpectAt(At("l"), {-118, 0});
  EXPECT_EQ(calls, 1);
  tongs->OnReset();
  RunSeconds(0.6f);
  ExpectAt(At("l"), {0, 0});
  ExpectAt(At("r"), {0, 0});
}

TEST_F(ToolLogicTest, DisplayingIsDoneOnceWhetherOrNotItsStepsAddUpExactly) {
  LoadBench();
  const auto cake = At("cake")->Get<Collider>();
  // Four steps of 0.25 make exactly 1, four of 0.3 overshoot it, and fifty of 0.02 may miss it by
  // a rounding error.
  for (const float delta : {0.25f, 0.3f, 0.02f}) {
    At("cake")->Get<Sprite>()->color.a = 0;
    // The loop ends when HandleDisplay takes the cake off the targets, so the tool must hover
    // again before each step.
    while (spoon->targetColliderCount > 0) {
      spoon->OnToolHover({cake});
      logic->HandleDisplay(spoon, count, {}, delta);
    }
    EXPECT_EQ(std::exchange(calls, 0), 1) << delta;
    // The cake must be a target again and the amount kept in userFloat must be zero, or the next
    // step size would not start afresh.
    spoon->ResetTempRemoveTarget();
    spoon->Sibling<HandleTarget>()->userFloat = 0;
  }
}

TEST_F(ToolLogicTest, TheTimedBarShowsEveryTimeAndItsSoundEndsWithTheScene) {
  LoadBench();
  // The second run shows that the bar opens to its full height again after it has been closed
  // once.
  for (int run = 1; run <= 2; ++run) {
    view->ShowIndicator("resting", 2, count);
    RunSeconds(1);
    EXPECT_TRUE(view->indicator->background->GetNode()->IsActive());
    EXPECT_GT(view->indicator->background->GetNode()->LocalScale().y, 0.9f);
    RunSeconds(2.5f);
    EXPECT_EQ(calls, run);
  }
  view->ShowIndicator("resting", 2);
  EXPECT_TRUE(AudioManager::Instance()->GetMusicByPath("magic/star1"));
  LoadScene("PracticeLevel");
  RunFrames(2);
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("magic/star1"));
}

TEST_F(ToolLogicTest, AGuardedToolThatIsShakenTwiceComesToRestWhereItStood) {
  const NodeRef tool = Load("- tool: {at: [5, 5], UIToolCompleteCheck: {touchEnable: false}}");
  // The second touch comes four frames into the first shake, when the tool is off its place. It
  // must still come to rest at (5, 5) and not where the second shake found it.
  for (int touch = 0; touch < 2; ++touch) {
    tool->Get<UIToolCompleteCheck>()->OnTouch();
    RunFrames(4);
    EXPECT_NE(Vec2(tool->Position()), Vec2(5));
  }
  RunSeconds(0.6f);
  ExpectAt(tool, {5, 5});
}

}  // namespace
