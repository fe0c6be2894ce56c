/*
 * Plays the oven, stove, sprinkle machine and shaker in their own scenes. A test opens a scene,
 * lets it run for two seconds, taps or slides the controls and then reads which control is armed,
 * which loop sounds or how many pieces lie in a container. Several tests open a second scene or
 * set a static flag first, to show that nothing carries over.
 */
#include "engine/render/particles.h"
#include "input/sprite_touch.h"
#include "shell/audio_manager.h"
#include "support/engine_fixture.h"
#include "tools/devices/oven_manager.h"
#include "tools/devices/sprinkle_machine.h"
#include "tools/devices/sprinkle_shaker.h"

namespace {

class DeviceTest : public EngineTest {
 protected:
  void Open(std::string_view scene) {
    LoadScene(scene);
    RunSeconds(2);
  }

  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  void Tap(std::string_view path) { Tap(Vec2(At(path)->Position())); }

  bool IsArmed(std::string_view path) { return At(path)->Get<SpriteTouch>()->TouchEnable(); }
  static bool IsLooping(const std::string& path) {
    return bool(AudioManager::Instance()->GetMusicByPath(path));
  }
};

TEST_F(DeviceTest, TheOvenOffersOneControlAtATimeAndHumsUntilItsDoorIsArmed) {
  Open("Baking");
  const char* const controls[] = {"shut_door", "timer", "heat", "power"};
  // A tap on the offered control arms the next one, and in each round the other three must be off.
  for (const char* offered : controls) {
    for (const char* control : controls) EXPECT_EQ(IsArmed(control), control == offered) << control;
    Tap(offered);
    RunSeconds(2);
  }
  EXPECT_TRUE(IsLooping("tool/oven_work"));
  EXPECT_EQ(At("container")->LocalScale(), Vec2(1));
  // Five seconds after the power tap the hum has ended and the door is armed again.
  RunSeconds(3);
  EXPECT_TRUE(IsArmed("shut_door"));
  EXPECT_FALSE(IsLooping("tool/oven_work"));
}

TEST_F(DeviceTest, ATimerTappedDuringTheZoomPassesTheHandOn) {
  Open("Baking");
  Tap("shut_door");
  // The tap on the timer comes 1.1 seconds after the one on the door, and the hand must still move
  // on to the heat control.
  RunSeconds(1.1f);
  Tap("timer");
  RunSeconds(1.5f);
  EXPECT_NEAR(At("HandClickTip")->Position().x, At("heat")->Position().x, 0.01f);
}

TEST_F(DeviceTest, TheFlameFollowsTheKnobWithinItsTravelAndCatchesHalfWay) {
  Open("Boiling");
  Press({-1.2f, 0.5f});
  const struct {
    float x, strength;
    // The strengths fit (x + 1.2) / 2.4, so -0.6 gives 0.25 and 0.6 gives 0.75. Points at -2 and 2
    // are ignored rather than clamped, which leaves 0.25. Once the flame has caught, sliding back
    // to -0.6 neither weakens it nor puts it out.
    bool isLit;
  } slides[] = {{-0.6f, 0.25f, false},
                {-2, 0.25f, false},
                {2, 0.25f, false},
                {0.6f, 0.75f, true},
                {-0.6f, 0.75f, true}};
  for (const auto& slide : slides) {
    MoveTo({slide.x, 0});
    EXPECT_NEAR(At("knob_stove/Part")->Get<Particles>()->colors[0].a, slide.strength, 0.01f) << slide.x;
    EXPECT_EQ(IsLooping("1/fire"), slide.isLit) << slide.x;
  }
  Open("Shaking");
  EXPECT_FALSE(IsLooping("1/fire"));
}

TEST_F(DeviceTest, ArmingTheStovesButtonAgainReplacesTheCallback) {
  Open("Boiling");
  std::string calls;
  for (const char name : {'a', 'b'}) {
    At("button_stove")->Get<OvenManager>()->ShowBtnClickTip(Unowned([&calls, name] { calls += name; }));
    Tap("button_stove/Btn");
    // A second tap without a new arming must not call again.
    Tap("button_stove/Btn");
  }
  EXPECT_EQ(calls, "ab");
}

TEST_F(DeviceTest, AFinishCutsTheHeldButtonShortButNotTheNextPlay) {
  // The flag is static, so an earlier play can leave it true; the drops must fall even so.
  BaseSprinkleDrop::isFinishSprinkle = true;
  Open("Sprinkling");
  Press(At("redbtn")->Position());
  RunFrames(21);
  EXPECT_EQ(At("sprinkledrops")->ChildCount(), 5);
  At("MakeSprinke")->Get<CloseSprinkleBtns>()->FinishSprinkle();
  RunFrames(20);
  // After the finish, 20 more frames add one drop, where the first 21 gave five.
  EXPECT_EQ(At("sprinkledrops")->ChildCount(), 6);

  At("bowl")->SetActive(false);
  RunSeconds(2);
  EXPECT_EQ(At("sprinkledrops")->ChildCount(), 0);
}

TEST_F(DeviceTest, ShakenPiecesRestOrFadeAtTheEdgeAndAreCapped) {
  Open("Shaking");
  At("shaker")->Get<SprinkleDrap>()->IsInDec();
  const NodeRef decoration = At("shaker/AtDecParent");
  Tap(Vec2(0, -2.7f));
  EXPECT_THAT(decoration->ChildCount(), testing::AllOf(testing::Ge(5), testing::Le(7)));
  RunSeconds(3);
  EXPECT_EQ(decoration->ChildCount(), 0);

  // At five pieces or more a tap, 61 taps give at least 305, enough to reach the cap of 300.
  for (int tap = 0; tap < 61; ++tap) Tap(Vec2(0, 1));
  RunSeconds(3);
  const Vec3 rest = decoration->Child(0)->Position();
  RunFrames();
  EXPECT_EQ(decoration->Child(0)->Position(), rest);
  EXPECT_EQ(decoration->ChildCount(), 300);
}

}  // namespace
