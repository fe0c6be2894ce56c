/*
 * Checks work that goes on while something is held down, where each HoldWork row names the held
 * node, its sounds, its fades and its glows. Press starts or resumes the fades, Release pauses
 * them, and End stops them and, if the row's endsStep is set, lets the step go on through _canGo.
 * The tests call these three directly on a controller, without any touch input, and read alphas,
 * active flags and sprite frames afterwards.
 */
#include "levels/common/hold_work.h"

#include "engine/render/sprite.h"
#include "engine/tween/scene_tween.h"
#include "input/sprite_touch.h"
#include "level_framework/controller_fixture.h"
#include "painting/display_sprite_frames.h"

namespace {

constexpr std::array kKneaded{"dough"};
constexpr std::array kGlows{"dough_p"};
const HoldWork kKnead{"dough", "kneadaudio", kKneaded, kGlows};
// With endsStep off, End has to leave _canGo as it found it.
const HoldWork kFirstOfTwo{.held = "dough", .sound = "kneadaudio", .tweens = kKneaded, .endsStep = false};
/// Work that makes its sound once a press, and has no looping one to show.
const HoldWork kSilent{"dough", nullptr, kKneaded, kGlows};
/// Two looping sounds, and a glow only while it is held.
const HoldWork kPressing{.held = "dough",
                         .sound = "kneadaudio",
                         .tweens = kKneaded,
                         .heldGlows = kGlows,
                         .secondSound = "pressaudio"};
/// Any of several doughs: the one held and its look fade in, and its own glow shows.
constexpr std::array kDoughAndLook{Hold::kItself, 1};
// Counts the children of the held node: 0 is dough_p and 1 is look. kDoughAndLook uses the same
// numbers, with kItself for the node itself, so reordering the dough's children in the scene text
// would break both.
constexpr std::array kOwnGlow{0};
const HoldWork kAnyDough{
    .sound = "kneadaudio", .endsStep = false, .partTweens = kDoughAndLook, .partGlows = kOwnGlow};
/// Bubbles that rise in a pot as it is stirred, and a knob drawn pressed while it is held.
const HoldWork kBubbling{.held = "knob", .tweens = {}, .pressedFrame = true, .childTweens = "bubbles"};

/// A lump of dough that fades in over a second of kneading.
class HoldWorkTest : public ControllerTest {
 protected:
  // The bubbles differ on purpose: bubble2 takes twice as long as bubble1, and steam has neither a
  // sprite nor a tween, so work on all children has to get past one with nothing to play.
  HoldWorkTest() {
    const NodeRef kitchen = Load(R"(
- Kitchen:
    children:
      - Make:
          children:
            - kneadaudio: {tag: use, active: false}
            - pressaudio: {tag: use, active: false}
            - dough:
                tag: use
                Sprite: {alpha: 0}
                Tween: {fade: 1, time: 1, ease: Linear}
                CircleCollider: {}
                SpriteTouch: {}
                children:
                  - dough_p: {tag: use, active: false}
                  - look: {Sprite: {alpha: 0}, Tween: {fade: 1, time: 1, ease: Linear}}
            - bubbles:
                tag: use
                children:
                  - bubble1: {Sprite: {alpha: 0}, Tween: {fade: 1, time: 1, ease: Linear}}
                  - bubble2: {Sprite: {alpha: 0}, Tween: {fade: 1, time: 2, ease: Linear}}
                  - steam: {}
            - knob:
                tag: use
                DisplaySpriteFrames: {displaySpriteList: [ui/buttons/tick, ui/buttons/tick]}
                CircleCollider: {}
                SpriteTouch: {})");
    kneads = kitchen->Add<StepController>();
    kneads->container = kitchen;
    kneads->InitalGameTool();
    kneads->OpenSpriteTouchAndCollider("dough");
    RunFrames();
  }

  float Alpha() { return At("dough")->Get<Sprite>()->Alpha(); }

  Ref<StepController> kneads;
};

TEST_F(HoldWorkTest, TheWorkGoesOnOnlyWhileHeldAndResumesWhereItStopped) {
  Hold::Press(*kneads, kKnead);
  RunSeconds(0.4f);
  EXPECT_TRUE(At("kneadaudio")->IsActive());
  EXPECT_TRUE(At("dough_p")->IsActive());
  const float kneaded = Alpha();
  EXPECT_GT(kneaded, 0.3f);

  Hold::Release(*kneads, kKnead);
  RunSeconds(0.5f);
  EXPECT_FALSE(At("kneadaudio")->IsActive());
  EXPECT_TRUE(At("dough_p")->IsActive()) << "the glow stays until the work is done";
  EXPECT_NEAR(Alpha(), kneaded, 0.02f) << "paused where it was";

  Hold::Press(*kneads, kKnead);
  RunSeconds(0.3f);
  // A fade that began again from nothing would stand near 0.3 here, while a resumed one stands
  // near 0.7.
  EXPECT_NEAR(Alpha(), kneaded + 0.3f, 0.05f) << "resumed from there";
}

TEST_F(HoldWorkTest, TheEndStopsTheWorkAndLocksWhatWasHeld) {
  for (const HoldWork* work : {&kKnead, &kFirstOfTwo, &kSilent}) {
    // Cleared for each row, or a true left by the row before would fail kFirstOfTwo, which expects
    // false.
    kneads->_canGo = false;
    // The End of the row before has turned the touch off. Unless it is opened again, the check on
    // SpriteTouch would pass without this row's End doing anything.
    kneads->OpenSpriteTouchAndCollider("dough");
    Hold::Press(*kneads, *work);
    // The three holds add up to 0.6 seconds of a one-second fade, too short for the tween to
    // finish by itself, so it is End that stops it.
    RunSeconds(0.2f);
    Hold::End(*kneads, *work);
    RunFrames();
    EXPECT_FALSE(At("kneadaudio")->IsActive());
    EXPECT_FALSE(At("dough_p")->IsActive());
    EXPECT_FALSE(At("dough")->Get<SceneTween>()->IsPlaying());
    EXPECT_FALSE(At("dough")->Get<SpriteTouch>()->IsEnabled());
    EXPECT_EQ(kneads->_canGo, work->endsStep);
  }
}

TEST_F(HoldWorkTest, BothSoundsGoOnWhileHeldAndTheGlowMayGoAtEachRelease) {
  Hold::Press(*kneads, kPressing);
  RunFrames();
  for (const char* node : {"kneadaudio", "pressaudio", "dough_p"}) EXPECT_TRUE(At(node)->IsActive()) << node;
  // The glow is listed under heldGlows here, so it goes with the sounds, whereas the one kKnead
  // lists stays on through a release.
  Hold::Release(*kneads, kPressing);
  RunFrames();
  for (const char* node : {"kneadaudio", "pressaudio", "dough_p"}) EXPECT_FALSE(At(node)->IsActive()) << node;
}

TEST_F(HoldWorkTest, ARowForLikeThingsWorksOnTheOneItIsGiven) {
  const NodeRef dough = At("dough");
  const NodeRef look = At("look");
  // The row names no held node, so the dough is passed to Press, Release and End alike.
  Hold::Press(*kneads, kAnyDough, dough);
  RunSeconds(0.4f);
  EXPECT_TRUE(At("dough_p")->IsActive());
  EXPECT_GT(look->Get<Sprite>()->Alpha(), 0.3f);
  EXPECT_GT(Alpha(), 0.3f);

  Hold::Release(*kneads, kAnyDough, dough);
  // Read straight after the release; a look that kept fading would gain 0.3 in the wait that
  // follows.
  const float looked = look->Get<Sprite>()->Alpha();
  RunSeconds(0.3f);
  EXPECT_NEAR(look->Get<Sprite>()->Alpha(), looked, 0.02f) << "paused with the rest";
  EXPECT_TRUE(At("dough_p")->IsActive());

  Hold::End(*kneads, kAnyDough, dough);
  RunFrames();
  EXPECT_FALSE(At("dough_p")->IsActive());
  EXPECT_FALSE(look->Get<SceneTween>()->IsPlaying());
  EXPECT_FALSE(dough->Get<SpriteTouch>()->IsEnabled());
  EXPECT_FALSE(kneads->_canGo);
}

TEST_F(HoldWorkTest, EveryChildOfTheNodeWorksWithTheRestAndAButtonLooksPressedWhileHeld) {
  const auto alpha = [this](const char* bubble) { return At(bubble)->Get<Sprite>()->Alpha(); };
  const auto frame = [this] { return At("knob")->Get<DisplaySpriteFrames>()->displayIndex; };
  Hold::Press(*kneads, kBubbling);
  RunSeconds(0.4f);
  EXPECT_GT(alpha("bubble1"), 0.3f);
  // After 0.4 seconds the two-second fade is only at about 0.2, hence a lower bound than for
  // bubble1.
  EXPECT_GT(alpha("bubble2"), 0.15f);
  EXPECT_EQ(frame(), 1);

  Hold::Release(*kneads, kBubbling);
  const float risen = alpha("bubble2");
  RunSeconds(0.3f);
  EXPECT_NEAR(alpha("bubble2"), risen, 0.02f) << "paused with the rest";
  EXPECT_EQ(frame(), 0);

  // Held again so that End finds running fades to stop and a pressed frame to put back. The two
  // holds come to 0.6 seconds, so bubble1 cannot have finished by itself.
  Hold::Press(*kneads, kBubbling);
  RunSeconds(0.2f);
  Hold::End(*kneads, kBubbling);
  RunFrames();
  EXPECT_FALSE(At("bubble1")->Get<SceneTween>()->IsPlaying());
  EXPECT_EQ(frame(), 0);
}

}  // namespace
