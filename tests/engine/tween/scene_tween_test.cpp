/*
 * Plays tweens declared in scene text through their component and checks position, scale and the
 * letters that marks and completion write into a diary on the same node. A component plays,
 * pauses, restarts or is killed as one, so the marker's two tweens move together.
 */
#include "engine/tween/scene_tween.h"

#include "engine/scene/wiring.h"
#include "support/engine_fixture.h"

namespace {

struct TweenDiary : Component {
  std::string notes;

  void Note(std::string word) { notes += word; }
};
COMPONENT(TweenDiary, Component) { METHOD(Note); }

using SceneTweenTest = EngineTest;

constexpr char kMarker[] = R"yaml(
- marker:
    TweenDiary: {}
    Tween:
      - {moveX: 3, time: 3, ease: Linear, marks: {1: self.Note(a), 2: self.Note(b)}, onComplete: self.Note(.)}
      - {scale: 2, time: 0.5, loops: 2, yoyo: true}
)yaml";

TEST_F(SceneTweenTest, RunsOnlyWhilePlayedAndFinishesOnce) {
  const NodeRef marker = Load(kMarker);
  const auto tween = marker->Get<SceneTween>();
  RunSeconds(1);
  tween->Play();
  RunSeconds(0.5f);
  tween->Pause();
  // Tweens held by the component are not reached by killing those of the node: it carries on below
  // from x 0.5.
  KillTweens(marker);
  RunSeconds(1);
  EXPECT_NEAR(marker->Position().x, 0.5f, 1e-4);
  EXPECT_NEAR(marker->LocalScale().x, 2, 1e-4);
  for (int frame = 0; frame < 400; ++frame) {
    // Playing what already runs, or has finished, must not start it over, so "." is written once.
    tween->Play();
    RunFrames();
  }
  EXPECT_EQ(marker->Get<TweenDiary>()->notes, "ab.");
  EXPECT_EQ(marker->LocalScale(), Vec2(1));
}

TEST_F(SceneTweenTest, RestartsFromItsFirstStartValueAndRaisesItsMarksAgain) {
  const NodeRef marker = Load(kMarker);
  const auto tween = marker->Get<SceneTween>();
  tween->Play();
  RunSeconds(1.5f);
  marker->SetPositionXY({-9, 0});
  // Goes back to the start value read on the first play, 0, and not to the -9 set meanwhile. The
  // later Play after Kill adds nothing to the notes.
  tween->Restart();
  EXPECT_EQ(marker->Position().x, 0);
  RunSeconds(3);
  tween->Restart();
  RunSeconds(1);
  tween->Kill();
  tween->Play();
  RunSeconds(3);
  EXPECT_EQ(marker->Get<TweenDiary>()->notes, "aab.a");
}

TEST_F(SceneTweenTest, ACloneFollowsItsPathFromWhereItIsPutAndCallsItself) {
  const NodeRef drop = Clone(Load(R"yaml(
- drop:
    active: false
    TweenDiary: {}
    PathTween: {points: [[1, 0], [1, -1]], relative: true, autoPlay: true, marks: {0.5: self.Note(a)}}
)yaml"));
  drop->SetActive(true);
  // Moved after activation but before a frame has run, so the relative path starts here and ends
  // at (5 + 1, 5 - 1).
  drop->SetPositionXY({5, 5});
  RunSeconds(1.1f);
  EXPECT_EQ(drop->Position(), Vec3(6, 4, 0));
  EXPECT_EQ(drop->Get<TweenDiary>()->notes, "a");
}

}  // namespace
