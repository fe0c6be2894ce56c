/*
 * Drives the held stirring of a spoon on a small kitchen loaded from inline scene text, by sending
 * the hover, exit and drop events by hand instead of moving a finger. Offer binds a phase to the
 * events of the spoon's listener, Switch puts the next phase in its place, and End locks the
 * spoon. The tests then read how far the batter has faded in, which frame the spoon shows and
 * whether its own tween runs.
 */
#include "levels/common/held_stir.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/tween/scene_tween.h"
#include "input/sprite_drag.h"
#include "input/sprite_drag_hover_listener.h"
#include "level_framework/controller_fixture.h"
#include "painting/display_sprite_frames.h"

namespace {

constexpr std::array kMixing{"batter"};
constexpr std::array kSmoothing{"smooth"};
const StirPhase kMix{"spoon", kMixing, "spoon_p"};
// Names no third node, unlike kMix. Under this phase the spoon's own tween plays too, and goes on
// after a drop.
const StirPhase kSmooth{"spoon", kSmoothing, nullptr, false, true};

/// A spoon, and two bowls whose batter fades in as it is stirred, over a second.
class HeldStirTest : public ControllerTest {
 protected:
  HeldStirTest() {
    const NodeRef kitchen = Load(R"(
- Kitchen:
    children:
      - Make:
          children:
            - bowl:
                tag: use
                BoxCollider: {size: [2, 1]}
                children:
                  - batter: {tag: use, Sprite: {alpha: 0}, Tween: {fade: 1, time: 1, ease: Linear}}
                  - smooth: {tag: use, Sprite: {alpha: 0}, Tween: {fade: 1, time: 1, ease: Linear}}
            - bowl2: {tag: use, at: [3, 0], BoxCollider: {size: [2, 1]}}
            - spoon:
                tag: use
                at: [0, 2]
                Sprite: {}
                CircleCollider: {enabled: false}
                SpriteDrag: {enabled: false, sendHoverEvent: true}
                SpriteDragHoverListener: {}
                DisplaySpriteFrames: {displaySpriteList: [~, ~]}
                AudioSource: {clip: vocal/tap, playWhileActive: false}
                Tween: {rotate: 20, time: 0.2, loops: -1, yoyo: true}
                children:
                  - spoon_p: {tag: use, active: false})");
    // The scene text gives Kitchen no component, so the controller is added here and told its
    // container before InitalGameTool is called.
    stirs = kitchen->Add<StepController>();
    stirs->container = kitchen;
    stirs->InitalGameTool();
    RunFrames();
  }

  HeldStir::DragEvents& Events() { return At("spoon")->Get<SpriteDragHoverListener>()->callBack; }
  /// Holds the spoon over the bowl for that long, a frame at a time.
  void StirFor(float seconds, const char* bowl = "bowl") {
    // Each turn sends one hover event and runs the scene on, so 0.4 seconds is about 24 events.
    for (float t = 0; t < seconds; t += 1 / 60.0f) {
      Events().OnHoverInEvent(At("spoon"), At(bowl));
      RunFrames();
    }
  }
  float Alpha(const char* node) { return At(node)->Get<Sprite>()->Alpha(); }
  int Frame() { return At("spoon")->Get<DisplaySpriteFrames>()->displayIndex; }

  Ref<StepController> stirs;
};

TEST_F(HeldStirTest, TheWorkGoesOnOnlyWhileTheStirrerIsHeldOverTheBowl) {
  HeldStir::Offer(*stirs, kMix, "bowl", "spoon", "bowl");
  EXPECT_TRUE(At("spoon")->Get<SpriteDrag>()->IsEnabled());

  StirFor(0.4f);
  EXPECT_EQ(Frame(), 1);
  EXPECT_TRUE(At("spoon_p")->IsActive());
  EXPECT_TRUE(At("spoon")->Get<AudioSource>()->IsPlaying());
  const float stirred = Alpha("batter");
  // The fade is linear over one second, so alpha equals the seconds stirred: about 0.4 here, with
  // some slack in the bound.
  EXPECT_GT(stirred, 0.3f);

  Events().OnHoverExitEvent(At("spoon"), At("bowl"));
  // An unpaused fade would gain 0.5 in this time, far beyond the 0.02 allowed below.
  RunSeconds(0.5f);
  EXPECT_EQ(Frame(), 0);
  EXPECT_NEAR(Alpha("batter"), stirred, 0.02f) << "paused where it was";

  StirFor(0.3f);
  // No exit event comes before this drop, so the drop has to pause the work by itself.
  Events().OnDropEvent(At("spoon"));
  RunSeconds(0.5f);
  EXPECT_EQ(Frame(), 0);
  EXPECT_NEAR(Alpha("batter"), stirred + 0.3f, 0.05f) << "resumed from there, and paused again";
}

TEST_F(HeldStirTest, TheNextPhaseTakesTheHandlersOverAndEndingLocksTheStirrer) {
  HeldStir::Offer(*stirs, kMix, "bowl", "spoon", "bowl");
  StirFor(0.2f);
  HeldStir::Switch(*stirs, kMix, kSmooth);
  // Read after the switch, so that a later rise could only come from the first phase still
  // stirring.
  const float mixed = Alpha("batter");
  StirFor(0.5f);
  EXPECT_NEAR(Alpha("batter"), mixed, 0.02f) << "the first phase no longer stirs";
  EXPECT_GT(Alpha("smooth"), 0.4f);
  EXPECT_TRUE(At("spoon")->Get<SceneTween>()->IsPlaying()) << "the stirrer's own tween";

  Events().OnDropEvent(At("spoon"));
  RunFrames();
  EXPECT_TRUE(At("spoon")->Get<SceneTween>()->IsPlaying()) << "runs on after a drop";

  HeldStir::End(*stirs, kSmooth);
  RunFrames();
  EXPECT_FALSE(At("spoon")->Get<SceneTween>()->IsPlaying());
  EXPECT_FALSE(At("spoon")->Get<SpriteDrag>()->IsEnabled());
  EXPECT_EQ(Frame(), 0);
}

TEST_F(HeldStirTest, AnOfferOverAnotherBowlJoinsTheHandlersAlreadyBound) {
  HeldStir::Offer(*stirs, kSmooth, "bowl", "spoon", "bowl");
  HeldStir::Offer(*stirs, kMix, "bowl2", "spoon", "bowl2");
  // The events name bowl2 alone, yet both fades should gain about 0.3, the one offered for bowl
  // included.
  StirFor(0.3f, "bowl2");
  EXPECT_GT(Alpha("batter"), 0.2f);
  EXPECT_GT(Alpha("smooth"), 0.2f) << "the handlers do not look at the bowl";
}

}  // namespace
