/*
 * Plays the dough runner by calling its tap handlers directly, on a road of three maps that each
 * carry a pink, a green and a cherry plate. OnDownPlates2 takes the colour and raises the count of
 * different colours, which sets how far the bar fills, while OnDownplates takes the plate and
 * moves the praise on. The sixth colour stops the road, and the first dough to land after it ends
 * the game. Sounds are judged by what was asked for, whether or not a clip exists.
 */
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_record.h"
#include "engine/scene/wiring.h"
#include "input/sprite_touch.h"
#include "levels/level3/dough_runner.h"
#include "levels/level3/game_view_controller.h"
#include "painting/mask_drivers.h"
#include "shell/game_page_manager.h"
#include "shell/map/maps_move.h"
#include "support/engine_fixture.h"

namespace {

class Level3Page : public GamePageManager {
  void Init() override {}
};

/// The runner's road with one tile of plates, the bar and its slots.
class Level3DoughRunnerTest : public EngineTest {
 protected:
  Level3DoughRunnerTest() {
    Sounds() = {};
    Load(R"(
- include: level/skeleton
  with: {page: Level3Page, view: Level3.GameViewController, ui: Level3.GameUIController}
- +GameView: {Level3.DoughRunner: {}}
- +Make:
    children:
      - for: {n: 1..3}
        do:
          - map$n:
              tag: use
              MapsMove5: {amy: -1.5, speed: 1, amys: -11.4, startamy: 22.8}
              children:
                - for: {colour: [pink, green, cherry], x: [-2, 0, 2]}
                  do:
                    - plate_$(colour)$n:
                        tag: use
                        at: [$x, $n]
                        CircleCollider: {radius: 0.8}
                        SpriteTouch: {}
                        children:
                          - dough$(colour)$n
                          - {plate_$(colour)$(n)_dish: {tag: use}}
      - barriers: {tag: use, children: [{barrier1: {tag: use, at: [-1, 0], CircleCollider: {}, SpriteTouch: {}}}]}
      - bars:
          tag: use
          active: false
          scale: 0
          children:
            - bar1:
                tag: use
                Sprite: {picture: ui/buttons/tick, material: clip/runnerbar}
                SpriteMask: {maskSize: [-0.5, -5, 1, 5], maskMaterials: [clip/runnerbar]}
                ColorMask: {enabled: false, starty: -5, speed: 1.5, ispuls: true}
      - for: {n: 1..6}
        do:
          - ba1pos$n: {tag: use, at: [-3.3, $n]}
      - plate_green1_p: {tag: use}
      - 88audio: {tag: use, AudioSource: {clip: vocal/award1, playWhileActive: false}})");
    runner = FindComponent<Level3::DoughRunner>();
    RunFrames();
  }

  // A full tap is both calls. Some tests make just one of them, to move the colours or the praise
  // alone.
  void TapPlate(const std::string& colour, int n) {
    runner->OnDownPlates2(colour);
    runner->OnDownplates("plate_" + colour + std::to_string(n));
  }

  static bool Asked(const std::string& sound) {
    // A sound with no clip in the test ends up in missing instead of heard, and still counts as
    // asked for.
    return Sounds().heard.contains(sound) || Sounds().missing.contains(sound);
  }

  Ref<Level3::DoughRunner> runner;
};

TEST_F(Level3DoughRunnerTest, EachNewColourFillsTheBarOneSlotAndARepeatOrAStrangeWordDoesNot) {
  struct Tap {
    const char* colour;
    int plate;
    int colours;
    float fillTo;
  };
  // Cherry has plates on the road but is no colour the runner counts, so its row expects the same
  // numbers as the one before.
  const std::vector<Tap> taps{{"pink", 1, 1, -4.5f},
                              {"pink", 2, 1, -4.5f},
                              {"cherry", 1, 1, -4.5f},
                              {"green", 1, 2, -4},
                              {"green", 2, 2, -4}};
  for (const Tap& tap : taps) {
    TapPlate(tap.colour, tap.plate);
    SCOPED_TRACE(tap.colour);
    EXPECT_EQ(runner->OnDownplatesIndex, tap.colours);
    // The mask starts at -5 and each colour adds half a unit: one colour fills to -4.5, two to -4.
    EXPECT_FLOAT_EQ(At("bar1")->Get<ColorMask>()->amy, tap.fillTo);
    EXPECT_TRUE(At("bar1")->Get<ColorMask>()->IsEnabled());
    // The slots ba1pos1 to ba1pos6 stand at heights 1 to 6, so this height is the number of the
    // slot last filled.
    EXPECT_FLOAT_EQ(runner->doughsam.y, float(tap.colours));
  }
  // The count for pink takes in the repeat, though the count of colours did not.
  EXPECT_EQ(runner->ondownPlatespinkIndexpink, 2);
  EXPECT_TRUE(At("bars")->IsActive());
  EXPECT_FALSE(At("plate_green1_p")->IsActive());
  RunSeconds(0.6f);
  EXPECT_FALSE(At("plate_pink1")->Child(0)->IsActive());
}

TEST_F(Level3DoughRunnerTest, NoPraiseWhileTheGameIsExplainedButTheCountGoesOnAndComesRound) {
  At("88audio")->Get<AudioSource>()->Play();
  // Emptied after Play, because the clip of 88audio is itself vocal/award1 and could be taken for
  // praise.
  Sounds() = {};
  TapPlate("pink", 1);
  TapPlate("pink", 2);
  EXPECT_FALSE(Asked("vocal/award1"));
  At("88audio")->Get<AudioSource>()->Stop();
  // The two silent taps were counted, so this one gets the third praise and not the first.
  TapPlate("pink", 3);
  EXPECT_TRUE(Asked("vocal/award3"));
  // Taps four to nine; the tenth, on the other green plate, comes round to the first praise again.
  for (int n = 0; n < 6; ++n) runner->OnDownplates("plate_green1");
  EXPECT_TRUE(Asked("vocal/award9"));
  Sounds() = {};
  runner->OnDownplates("plate_green2");
  EXPECT_TRUE(Asked("vocal/award1"));
}

TEST_F(Level3DoughRunnerTest, BarrierTapsTakeTurnsBetweenTheBuzzAndTheKindWords) {
  // Odd taps buzz and even ones speak. The words begin at 89_2 and reach 89_1 last, so it takes
  // ten taps to see them come round.
  const std::vector<std::string> voices{"wrong1", "89_2",   "wrong1", "89_3",   "wrong1",
                                        "89_4",   "wrong1", "89_1",   "wrong1", "89_2"};
  for (const std::string& voice : voices) {
    // Emptied on each turn, or the wrong1 of an earlier tap would satisfy a later one.
    Sounds() = {};
    // Called directly, so the later taps arrive even though the barrier's touch has been turned
    // off.
    runner->OnDownBarriers("barrier1");
    EXPECT_TRUE(Asked("vocal/" + voice)) << voice;
  }
  EXPECT_FALSE(At("barrier1")->Get<SpriteTouch>()->IsEnabled());
  TakeErrors();  // The level's own words are not in this scene.
}

TEST_F(Level3DoughRunnerTest, TheSixthColourStopsTheRoadAndOnlyTheFirstLandingEndsTheGame) {
  // Pink and green of three plates each stand in for six colours.
  for (const char* colour : {"yellow", "blue", "purple", "orange"}) runner->OnDownPlates2(colour);
  TapPlate("pink", 1);
  TapPlate("green", 1);
  EXPECT_EQ(runner->OnDownplatesIndex, 6);
  EXPECT_FALSE(At("barriers")->IsActive());
  EXPECT_FALSE(At("map1")->Get<MapsMove5>()->IsEnabled());
  // Puts the second pink dough 0.2 seconds behind the green one that made six, so that the two
  // land at different times.
  RunSeconds(0.2f);
  TapPlate("pink", 2);

  auto& level = *FindComponent<Level3::GameViewController>();
  // The green dough has now had 0.55 seconds and is down, while the second pink has had only 0.35.
  // The half second further on brings that one down too.
  RunSeconds(0.35f);
  EXPECT_TRUE(level._canGo);
  // This plate was never tapped, so its touch is off because the end of the game locks the plates.
  EXPECT_FALSE(At("plate_cherry3")->Get<SpriteTouch>()->IsEnabled());
  // The step has gone on, and waits for Next: the dough still in the air must not let it pass.
  level._canGo = false;
  RunSeconds(0.5f);
  EXPECT_FALSE(level._canGo);
  EXPECT_FALSE(At("plate_pink2")->Child(0)->IsActive());
}

}  // namespace
