/*
 * Starts tweens on a node, advances frames and checks the values reached and the callbacks raised,
 * whose words gather in notes in the order they ran. Slide is the linear move in x used wherever a
 * value should be easy to work out: after half its time it has gone half its way. The tests cover
 * timing, competing tweens, ways of ending, loops, sequences, and the special moves such as jumps,
 * paths, punches and typed text.
 */
#include "engine/core/clock.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Paint : Component, Tintable {
  Color color;

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
};

// The wait is over when the tween completes, is killed or loses its target, so the action runs in
// each case.
Routine CallAfter(Tween tween, Action action) {
  co_await tween;
  action();
}

class TweenTest : public EngineTest {
 protected:
  Action Note(std::string word) {
    return Unowned([this, word] { notes += word; });
  }
  Tween Slide(float x, float seconds) { return MoveX(node, x, seconds).Ease(Ease::Linear); }
  float X() const { return node->Position().x; }

  NodeRef node = Node::Create("node");
  std::string notes;
};

TEST(EaseTest, CurvesHaveTheirKnownValues) {
  // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. Back and elastic curves overshoot, so values above 1
  // are right.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InOutSine, 0.25f, 0.1464f},  {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutBounce, 0.5f, 0.7656f},
      {Ease::OutElastic, 0.15f, 1.3536f}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-3) << int(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
  MoveX(node, 2, 0.6f).Relative().Delay(0.2f).OnComplete(Note("done"));
  node->SetActive(false);
  RunFrames(5);
  // Still within the 12 frames of delay, so the tween starts from 10 and, being relative, ends at
  // 12. Halfway, after 18 of its 36 frames, the default ease has covered three quarters: 10 + 2 *
  // 0.75 = 11.5.
  node->SetPositionXY({10, 0});
  RunFrames(7 + 18);
  EXPECT_NEAR(X(), 11.5f, 1e-4);
  RunFrames(17);
  EXPECT_EQ(notes, "");
  RunFrames();
  EXPECT_EQ(notes, "done");
  EXPECT_EQ(X(), 12);
}

TEST_F(TweenTest, TheNewestWinsASharedValueAndAllComplete) {
  Slide(-5, 1).OnComplete(Note("old "));
  Slide(3, 1).OnComplete(Note("new "));
  Scale(node, 2, 0).OnComplete(Note("instant "));
  RunSeconds(1);
  // Both slides write x in each frame and the one started last writes last, yet the older one
  // still runs to its end and calls back.
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(node->LocalScale(), Vec2(2));
  EXPECT_EQ(notes, "instant old new ");
}

TEST_F(TweenTest, StandsStillWhilePausedOrAtTimeScaleZero) {
  const Tween tween = Slide(1, 1).Pause();
  RunFrames(10);
  tween.Play();
  Clock::SetTimeScale(0);
  RunFrames(10);
  Clock::SetTimeScale(1);
  RunFrames(30);
  EXPECT_NEAR(X(), 0.5f, 1e-4);
}

TEST_F(TweenTest, KillingByTargetSkipsCallbacksUnlessItCompletesAndSparesColours) {
  const auto paint = node->Add<Paint>();
  Fade(node, -1, 1);
  Slide(1, 1).OnComplete(Note("first ")).OnKill(Note("killed "));
  KillTweens(node);
  Slide(4, 1).Delay(9).OnComplete(Note("second"));
  // Completing jumps to the end value and calls back even though the delay has not passed. The
  // fade goes on, since killing by node spares colours; it reaches -1, so alpha is not clamped.
  KillTweens(node, true);
  EXPECT_EQ(X(), 4);
  RunSeconds(1);
  EXPECT_EQ(notes, "killed second");
  EXPECT_EQ(paint->Alpha(), -1);
}

TEST_F(TweenTest, AWaitEndsWithTheTweenHoweverItGoes) {
  const auto waiter = Node::Create("waiter")->Add<Paint>();
  const NodeRef doomed = Node::Create("doomed");
  const Tween killed = Slide(1, 9);
  // The sequence ends because the node of its only part is destroyed. Neither of its callbacks
  // runs, but whoever waits for it is released.
  const Tween orphan = Sequence().Append(Scale(doomed, 2, 0.5f)).OnComplete(Note("!")).OnKill(Note("!"));
  waiter->StartRoutine(CallAfter(Slide(1, 0.5f).Keep(), Note("ended ")));
  waiter->StartRoutine(CallAfter(killed, Note("killed ")));
  waiter->StartRoutine(CallAfter(orphan, Note("orphaned ")));
  RunFrames(3);
  EXPECT_EQ(notes, "");
  killed.Kill();
  Destroy(doomed);
  RunSeconds(1);
  EXPECT_EQ(notes, "killed orphaned ended ");
}

TEST_F(TweenTest, CallbacksMayKillRestartCompleteAndStartTweens) {
  Tween again, hasty;
  again = Slide(1, 0.1f).OnComplete(Unowned([&] {
    // Restarts after the first and second "a" and stops at the third.
    if ((notes += "a").size() < 3) again.Restart();
  }));
  RunSeconds(1);
  hasty = Slide(2, 9).Keep().OnUpdate(Unowned([&] { hasty.Complete(); })).OnComplete(Note("h"));
  RunFrames(2);
  Slide(3, 0).OnComplete(Unowned([&] {
    // Runs inside a completing tween's own callback, which must not be called again by this. The
    // slide started next gets its first step a frame later, so "n" is not there yet after one
    // frame.
    KillTweens(node, true);
    Slide(4, 0).OnComplete(Note("n"));
  }));
  RunFrames();
  EXPECT_EQ(notes, "aaah");
  RunFrames();
  EXPECT_EQ(notes, "aaahn");
}

TEST_F(TweenTest, AFaultInASetterEndsThatTweenOnly) {
  const Tween faulty = TweenValue(
      node, [] { return 0.0f; }, [](float) { throw GameError("oops"); }, 1, 1);
  Slide(1, 0.1f);
  RunSeconds(0.2f);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
  EXPECT_TRUE(faulty.IsOver());
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
  Slide(1, 1).Yoyo(3).OnStepComplete(Note("."));
  MoveY(node, 1, 1).Ease(Ease::Linear).Loops();
  RunSeconds(1.25f);
  // A quarter into the second pass, the yoyo is on its way back at 0.75 while the plain loop has
  // started again from 0. Three passes end going forward, hence 1.
  EXPECT_NEAR(X(), 0.75f, 1e-4);
  EXPECT_NEAR(node->Position().y, 0.25f, 1e-4);
  RunSeconds(5);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(notes, "...");
}

TEST_F(TweenTest, FromShowsItsValueAtOnce) {
  Slide(8, 1).Delay(1).From();
  // The value is shown at once despite the delay, and the tween then runs back to where the node
  // was.
  EXPECT_EQ(X(), 8);
  RunSeconds(2);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, TurnsTheShortWayOrAllTheWay) {
  // From 350 to 10 the short way is 20 degrees through 0. Beyond360 drops whole turns from the
  // start, so a node already at -720 starts from 0 and turns twice again.
  const std::tuple<float, float, Turn, float> cases[] = {
      {350, 10, Turn::Shortest, 0}, {0, -720, Turn::Beyond360, -360}, {-720, -720, Turn::Beyond360, -360}};
  for (const auto& [start, end, turn, halfway] : cases) {
    node->SetLocalAngle(start);
    RotateLocal(node, end, 1, turn).Ease(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(node->LocalAngle(), halfway, 0.01);
    RunSeconds(0.5f);
    EXPECT_EQ(node->LocalAngle(), end);
  }
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderOnEveryLoop) {
  Sequence()
      .AppendCallback(Note("["))
      .Append(Slide(1, 0.5f).Relative())
      .Join(Scale(node, 2, 0.25f).OnComplete(Note("s")))
      .AppendInterval(0.5f)
      .Append(Slide(2, 1).Relative())
      .AppendCallback(Note("]"))
      .Loops(2);
  // The parts belong to the sequence now, so killing the node's tweens leaves them alone.
  KillTweens(node);
  RunSeconds(1.5f);
  // One loop takes 0.5 + 0.5 + 1 = 2 s, as Join runs alongside the first slide. At 1.5 s the last
  // slide is half done: 1 + 2 / 2 = 2. The second loop starts from 0 again, so 0.25 s into it x is
  // 0.5, and the end is 3 rather than 6.
  EXPECT_NEAR(X(), 2, 1e-4);
  RunSeconds(0.75f);
  EXPECT_NEAR(X(), 0.5f, 1e-4);
  RunSeconds(2);
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(notes, "[s][s]");
}

TEST_F(TweenTest, JumpsAndPathsPassThroughTheirPoints) {
  Jump(node, {4, 0, -1}, 2, 2, 1);
  RunSeconds(0.25f);
  // A quarter of two jumps is the top of the first: full height, with a quarter of the way covered
  // in x and z.
  EXPECT_NEAR(glm::distance(node->Position(), Vec3(1, 2, -0.25f)), 0, 1e-4);
  RunSeconds(0.75f);
  MoveAlong(node, {{3, 0}, {3, 1}}, 1).Relative().Ease(Ease::Linear);
  RunSeconds(0.75f);
  // Progress follows length: the legs measure 3 and 1, so three quarters of the time ends exactly
  // at the corner, 4 + 3 = 7.
  EXPECT_NEAR(glm::distance(node->Position(), Vec3(7, 0, -1)), 0, 1e-4);
  // The doubled point makes a stretch of no length, which must not spoil the curve. Points have no
  // z, so the node keeps its -1.
  MoveAlong(node, {{1, 1}, {1, 1}, {2, 5}}, 1, PathShape::Smooth);
  RunSeconds(1);
  EXPECT_EQ(node->Position(), Vec3(2, 5, -1));
}

TEST_F(TweenTest, PunchesAndShakesComeBackAndBlendsAddUp) {
  PunchScale(node, 0.2f, 0.6f);
  ShakePosition(node, {1, 1}, 0.6f);
  RunSeconds(0.2f);
  EXPECT_NEAR(node->LocalScale().x, 1.2f, 1e-4);
  EXPECT_NE(node->Position(), Vec3(0));
  RunSeconds(0.4f);
  EXPECT_EQ(node->LocalScale(), Vec2(1));
  EXPECT_EQ(node->Position(), Vec3(0));
  BlendMove(node, {1, 0, 0}, 1);
  BlendMove(node, {2, 0, 0}, 0.5f);
  RunSeconds(1);
  // Unlike two ordinary moves, blends add their changes: 1 + 2 = 3.
  EXPECT_NEAR(X(), 3, 1e-4);
}

TEST_F(TweenTest, OverlappingPunchesAndShakesEndAtRest) {
  // A punch or shake may begin while another has the node off its rest, and must not take that
  // offset for the value to return to. The last one ends at 0.8 + 0.6 = 1.4 s.
  for (float delay : {0.3f, 0.0f, 0.1f, 0.8f}) {
    PunchScale(node, 0.2f, 0.6f).Delay(delay);
    ShakePosition(node, {1, 1}, 0.6f).Delay(delay);
  }
  RunSeconds(1.5f);
  EXPECT_EQ(node->LocalScale(), Vec2(1));
  EXPECT_EQ(node->Position(), Vec3(0));
}

TEST_F(TweenTest, TypesWholeLettersAndKeepsTags) {
  TypeText(
      node, [this](const std::string& text) { notes = text; }, "<b>aébc</b>", 1)
      .Ease(Ease::Linear);
  RunSeconds(0.5f);
  // Half of four letters is two. The accented one takes two bytes but counts once, and the closing
  // tag is there from the start.
  EXPECT_EQ(notes, "<b>aé</b>");
}

TEST_F(TweenTest, OnlyFiniteMovesOfANodeOrAncestorKeepItFromRest) {
  const NodeRef child = Node::Create("child", node);
  Scale(child, 2, 1).Yoyo();
  Fade(child->Add<Paint>(), 0, 9);
  Slide(1, 1).Pause();
  // The child's scaling never ends, the fade moves nothing and the parent's slide is paused, so
  // none of them counts.
  EXPECT_FALSE(IsTweening(child));
  Sequence().AppendInterval(0.5f).Append(Slide(1, 0.5f));
  // The parent's move counts while the sequence is still in its opening interval.
  EXPECT_TRUE(IsTweening(child));
  RunSeconds(1);
  EXPECT_FALSE(IsTweening(child));
}

}  // namespace
