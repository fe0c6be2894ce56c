#include "engine/core/clock.h"
#include "engine/scene/wiring.h"
#include "engine/ui/text.h"
#include "levels/level6/game_view_controller.h"
#include "levels/level6/oven.h"
#include "support/engine_fixture.h"

namespace {

/// The bake alone, with what it touches: the clock counts on by itself, beside the four seconds of baking.
class OvenClockTest : public EngineTest {
 protected:
  OvenClockTest() {
    Load(R"(
- include: level/skeleton
  with: {page: BarePage, view: Level6.GameViewController, ui: Level6.GameUIController}
- +GameView: {Level6.Oven: {JiShuan: JiShuan}}
- +Make:
    children:
      - oven_1: {tag: use, Tween: {rotate: 1, time: 1, loops: -1}}
      - 4oven_btn: {tag: use, Tween: {rotate: 1, time: 1, loops: -1}}
      - 4in_4: {tag: use, Sprite: {picture: ui/buttons/tick, alpha: 0}}
      - oven_workaudio: {tag: use, active: false}
      - oven_1oveningp: {tag: use, active: false, Particles: {}}
      - oven_1_p: {tag: use, active: false, Particles: {}}
      - timerclock:
          tag: use
          Tween: {rotate: 1, time: 1, loops: -1}
          children:
            - timerclockbtn: {tag: use, DisplaySpriteFrames: {displaySpriteList: [ui/buttons/tick, ui/buttons/tick]}}
            - readout: {Canvas: {}, children: [{JiShuan: {active: false, Text: {text: "01:00"}}}]}
)");
    level = FindComponent<Level6::GameViewController>();
    oven = level->Sibling<Level6::Oven>();
    RunFrames();
  }
  ~OvenClockTest() override { Clock::SetTimeScale(1); }

  std::string ReadOut() const { return oven->JiShuan->GetText(); }
  bool Baking() { return At("oven_workaudio")->IsActive(); }

  /// Each new read-out, frame by frame, until it has stood still for a second.
  std::vector<std::string> ReadOuts() {
    std::vector<std::string> shown{ReadOut()};
    for (int still = 0; still < 60; ++still) {
      RunFrames();
      if (ReadOut() != shown.back()) {
        shown.push_back(ReadOut());
        still = 0;
      }
    }
    return shown;
  }

  Ref<Level6::GameViewController> level;
  Ref<Level6::Oven> oven;
};

TEST_F(OvenClockTest, CountsFromFiftyNineToZeroWithTwoDigitsAndThenStops) {
  oven->StartRoutine(oven->Bake());
  EXPECT_TRUE(oven->JiShuan->GetNode()->IsActive());
  const std::vector<std::string> shown = ReadOuts();
  ASSERT_EQ(shown.size(), 61u) << "the first text, then a tick a second";
  EXPECT_EQ(shown[0], "01:00");
  EXPECT_EQ(shown[1], "00:59");
  EXPECT_EQ(shown[50], "00:10");
  EXPECT_EQ(shown[51], "00:09");
  EXPECT_EQ(shown[60], "00:00");
  RunSeconds(1);
  EXPECT_FALSE(Baking());
  EXPECT_EQ(ReadOut(), "00:00") << "nothing new is shown after the last tick";
  EXPECT_EQ(oven->timer2, 0);
}

TEST_F(OvenClockTest, AtALowFrameRateTheClockOutlastsTheBake) {
  // Every frame is longer than a tick: the clock ticks once a frame, 61 frames in all, and the bake ends
  // after four seconds, at its 30th frame.
  Clock::SetTimeScale(8);
  oven->StartRoutine(oven->Bake());
  int frames = 0;
  while (Baking() && frames < 100) {
    RunFrames();
    ++frames;
  }
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(ReadOut(), "00:30") << "still counting as the drops are done";
  RunFrames(29);
  EXPECT_EQ(ReadOut(), "00:01");
  RunFrames(5);
  EXPECT_EQ(ReadOut(), "00:00");
  EXPECT_EQ(oven->timer2, 0);
}

}  // namespace
