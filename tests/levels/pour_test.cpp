/*
 * Runs a pour as a routine of the view and looks at it between its stages: the way to the target,
 * the stream with its swaying legs and fills, the turn upright, and the leaving. Each test hands
 * Start a row that changes some fields and leaves the rest at their defaults, then runs the clock
 * to just past a stage's end. The sums in the tests therefore rest on the default times, which
 * come out as 0.2 s for the way, three legs of 0.5 s and 0.2 s for the turn.
 */
#include "levels/common/pour.h"

#include "engine/audio/sound_record.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/sprite_drag.h"
#include "painting/display_sprite_frames.h"
#include "support/engine_fixture.h"

namespace {

/// A jug held over a bowl: the jug holds a stream (0) and its milk (1), and has a frame for pouring; the bowl
/// holds its cream (0). The jug's own tween squeezes it. "gurgle" stands for a sound that loops. The syrup is
/// hidden.
class PourTest : public EngineTest {
 protected:
  PourTest() {
    // The things to be filled start at sizes other than those the pours leave (cream 0, sugar 0.2,
    // syrup 0.3), so a checked scale must have been changed by the pour. The jug's tween has no
    // autoPlay, so it rests until something starts it.
    Load(R"(
- include: level/skeleton
  with: {page: BarePage, view: StepController, ui: BaseGameUIController}
- +Make:
    children:
      - bowl:
          tag: use
          at: [1, -1]
          children: [cream: {scale: 0, Sprite: {}}]
      - jug:
          tag: use
          at: [-3, 0]
          Sprite: {}
          CircleCollider: {}
          SpriteDrag: {}
          DisplaySpriteFrames: {displaySpriteList: [~, ~]}
          Tween: {scaleY: 0.9, time: 0.2, loops: -1, yoyo: true}
          children:
            - stream: {active: false, Sprite: {}}
            - milk: {Sprite: {}}
      - sugar: {tag: use, at: [2, 2], scale: 0.2}
      - gurgle: {tag: use, active: false}
      - syrup: {tag: use, active: false, scale: 0.3, Sprite: {}})");
    view = FindComponent<StepController>();
    RunFrames();
  }

  // What the routine does before its first wait is done when this returns; the first test relies
  // on that when it finds the drag locked without a frame run.
  void Start(PourRow row, Action poured = {}) {
    view->StartRoutine(Pour(*view, At("jug"), At("bowl"), std::move(row), std::move(poured)));
  }

  Ref<StepController> view;
};

TEST_F(PourTest, ATippedToolFillsItsTargetSwaysAndComesBackUprightBeforeItLeaves) {
  int poured = 0;
  // The way ends at 0.2 s, three legs of 0.7 s end at 2.3 s, and the turn upright ends at 2.5 s;
  // the looks at 0.25, 2.35 and 2.6 s fall just after these. The fills take 2 s, so they are full
  // by 2.2 s.
  Start({.offset = {0.5f, 2, -1},
         .tilt = 40,
         .fills = {{.targetChild = 0}, {.node = "sugar", .to = 0.7f}},
         .emptied = 1,
         .seconds = 2,
         .sounds = {{"pour_batter"}, {"add_water", 1}},
         .sway = {0, 0.5f},
         .legSeconds = 0.7f,
         .raisesCanGo = true},
        Unowned([&poured] { ++poured; }));
  EXPECT_FALSE(At("jug")->Get<SpriteDrag>()->IsEnabled()) << "taken from the hand at once";

  RunSeconds(0.25f);
  // The bowl's x of 1 plus the offset of 0.5.
  EXPECT_NEAR(At("jug")->Position().x, 1.5f, 1e-3f);
  EXPECT_NEAR(At("jug")->LocalAngle(), 40, 0.5f);
  EXPECT_TRUE(At("stream")->IsActive());
  EXPECT_TRUE(Sounds().heard.contains("vocal/pour_batter"));
  EXPECT_FALSE(Sounds().heard.contains("vocal/add_water")) << "not before its second";

  RunSeconds(2.1f);
  EXPECT_NEAR(At("cream")->LocalScale().x, 1, 1e-3f);
  EXPECT_NEAR(At("sugar")->LocalScale().y, 0.7f, 1e-3f);
  EXPECT_NEAR(At("milk")->LocalScale().x, 0, 1e-3f);
  EXPECT_TRUE(Sounds().heard.contains("vocal/add_water"));
  EXPECT_EQ(poured, 1);
  // The jug is held at -1 + 2 = 1, and an odd number of legs leaves it at the far end of its 0.5
  // sway.
  EXPECT_NEAR(At("jug")->Position().y, 1.5f, 1e-3f) << "three legs end up high";
  EXPECT_FALSE(At("stream")->IsActive());
  EXPECT_FALSE(view->_canGo) << "until it is upright";

  RunSeconds(0.25f);
  EXPECT_NEAR(At("jug")->LocalAngle(), 0, 0.5f);
  EXPECT_TRUE(view->_canGo);
  RunSeconds(1);
  EXPECT_FALSE(At("jug")->IsActive()) << "jumped away";
}

TEST_F(PourTest, APointOfTheWorldTakenAsLocalAndAToolThatStays) {
  At("jug")->SetParent(At("bowl"));
  // The point is read in the space of the jug's parent, the bowl at x = 1, so a local x of 2 is 3
  // in the world.
  Start({.from = Vec3(2, 0, 0), .aim = PourRow::Aim::Local, .legs = 2, .settles = true, .jumpsAway = false});
  RunSeconds(0.25f);
  EXPECT_NEAR(At("jug")->LocalPosition().x, 2, 1e-3f) << "in the bowl's space";
  EXPECT_NEAR(At("jug")->Position().x, 3, 1e-3f);
  RunSeconds(1 + 0.2f + 0.8f);
  EXPECT_NEAR(At("jug")->LocalPosition().y, 0, 1e-3f) << "two legs end where they began";
  EXPECT_TRUE(At("jug")->IsActive());
  EXPECT_FALSE(view->_canGo);
}

TEST_F(PourTest, AToolThatLeavesTippedGoesAsSoonAsItHasPoured) {
  Start({.tilt = 35, .legs = 1, .turnsUpright = false, .raisesCanGo = true});
  // The way, the single leg and a little slack. With no turn upright to wait for, `_canGo` is
  // raised as the stream stops.
  RunSeconds(0.2f + 0.5f + 0.05f);
  EXPECT_FALSE(At("stream")->IsActive());
  EXPECT_TRUE(view->_canGo);
  EXPECT_NEAR(At("jug")->LocalAngle(), 35, 0.5f) << "still tipped";
  RunSeconds(1);
  EXPECT_FALSE(At("jug")->IsActive()) << "jumped away";
}

TEST_F(PourTest, ItsLoopItsPouringFrameAndItsSqueezeStartWithTheStream) {
  Start({.tilt = 40, .loop = "gurgle", .pouringFrame = 1, .squeezed = true, .jumpsAway = false});
  const auto frames = At("jug")->Get<DisplaySpriteFrames>();
  const auto squeeze = At("jug")->Get<SceneTween>();
  RunSeconds(0.1f);
  EXPECT_FALSE(At("gurgle")->IsActive()) << "not on the way";
  EXPECT_EQ(frames->displayIndex, 0);
  EXPECT_FALSE(squeeze->IsPlaying());

  RunSeconds(0.15f);
  EXPECT_TRUE(At("gurgle")->IsActive());
  EXPECT_EQ(frames->displayIndex, 1);
  EXPECT_TRUE(squeeze->IsPlaying());

  // This brings the clock to 1.8 s: the stream ended at 1.7 s and the turn lasts until 1.9 s, so
  // the look falls in the middle of the turn.
  RunSeconds(1.5f + 0.05f);
  EXPECT_FALSE(At("gurgle")->IsActive()) << "gone with the stream";
  EXPECT_EQ(frames->displayIndex, 1) << "while it turns upright";
  RunSeconds(0.25f);
  EXPECT_EQ(frames->displayIndex, 0);
}

TEST_F(PourTest, AHiddenFillShowsAsThePourBeginsAndTheToolTurnsUprightInItsOwnTime) {
  Start({.tilt = 40,
         .travel = 0.4f,
         .righting = 0.1f,
         .fills = {{.node = "syrup", .shows = true}},
         .seconds = 1,
         .legSeconds = 0.3f,
         .jumpsAway = false});
  RunSeconds(0.2f);
  EXPECT_FALSE(At("syrup")->IsActive()) << "not while the jug is on its way";
  // At 0.45 s, just past the way of 0.4 s.
  RunSeconds(0.25f);
  EXPECT_TRUE(At("syrup")->IsActive());
  RunSeconds(0.15f);
  EXPECT_GT(At("syrup")->LocalScale().x, 0.3f) << "grows from where it stood";
  // The sway ends at 1.3 s, and the jug is upright 0.1 s later, not 0.4 s.
  RunSeconds(0.9f);
  EXPECT_NEAR(At("jug")->LocalAngle(), 0, 0.5f);
}

}  // namespace
