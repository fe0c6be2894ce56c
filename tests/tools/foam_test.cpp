/*
 * Checks the tools that lay foam on a row of points and the ones that wash it off, for canvas and
 * sprite tools alike. Progress events and completion callbacks go into one diary in the order they
 * come, so a test can compare the whole sequence. Layers and cleaners are tied together: the
 * shower names the sponge as its foam tool and the tap names the soap.
 */
#include "engine/scene/event_bus.h"
#include "input/input_fixture.h"
#include "input/sprite_drag.h"
#include "shell/audio_manager.h"
#include "shell/widgets/progress_indicator.h"
#include "tools/foam/foam_clean_tools.h"
#include "tools/foam/foam_tools.h"
#include "tools/foam/sprite_foam_tools.h"

namespace {

/// Every tool works on a row of four points, one unit apart, and reaches one at a time.
class FoamTest : public InputTest {
 protected:
  void LoadTools(const std::string& spriteDrag = "{}") {
    Load(R"(
- foam: {active: false}
- suds
- soap:
    at: [-2, -3]
    Sprite: {}
    CircleCollider: {}
    SpriteDrag: )" +
         spriteDrag + R"(
    SpriteFoamTool: {foamPrefab: foam, foamAddContainer: suds, addFoamCompleteRate: 0.5, dragingToolSoundPath: loop/brush}
- tap:
    at: [2, -3]
    Sprite: {}
    CircleCollider: {}
    SpriteDrag: )" +
         spriteDrag + R"(
    SpriteFoamCleanTool: {foamTool: soap, maxY: 1, triggerRadius: 1.2}
- Canvas:
    Canvas: {}
    children:
      - sponge: {UGUIDrag: {}, FoamTool: {foamPrefab: foam, foamAddContainer: suds, addFoamCompleteRate: 0.75}}
      - shower: {at: [0, 400], Rect: {size: 100}, Image: {}, UGUIDrag: {triggerRadius: 0.5}, FoamCleanTool: {foamTools: [sponge]}})");
    sponge = At("sponge")->Get<FoamTool>();
    soap = At("soap")->Get<SpriteFoamTool>();
    // Both layers get the same four points. The sponge is complete at 0.75 of them, which is
    // three, and the soap at 0.5, which is two.
    sponge->checkData =
        soap->checkData = {.gridSize = Vec2(50), .checkPoints = {{0, 0}, {1, 0}, {2, 0}, {3, 0}}};
    sponge->removeRate = 101;
    EventBus::Add<std::string, float>(
        ProgressIndicator::EVENT_SET_PROGRESS,
        Unowned([this](std::string key, float progress) { Note(fmt::format("{} {:.2f}", key, progress)); }));
    RunFrames();
  }

  void SoapPoints(std::vector<float> xs) {
    for (const float x : xs) sponge->AddFoam({x, 0, 0});
  }

  Ref<FoamTool> sponge;
  Ref<SpriteFoamTool> soap;
};

TEST_F(FoamTest, APointTakesOneFoamAndLayingCompletesOnceInALife) {
  LoadTools();
  Watch(sponge->onAddComplete, "complete");
  // The point at 0.1 falls to the first point, which already has foam, so it adds nothing and
  // reports nothing. Three foams are needed, hence steps of a third.
  SoapPoints({0, 0.1f, 1, 2});
  EXPECT_EQ(TakeDiary(), (Lines{"sponge 0.33", "sponge 0.67", "sponge 1.00", "complete"}));

  // With keepStatus set, a reset leaves the foam alone; without it the count drops at once, and
  // the nodes are gone within 0.4 seconds.
  sponge->keepStatus = true;
  sponge->ResetStatus();
  EXPECT_EQ(sponge->FoamCount(), 3);
  sponge->keepStatus = false;
  sponge->ResetStatus();
  EXPECT_EQ(sponge->FoamCount(), 0);
  RunSeconds(0.4f);
  EXPECT_EQ(At("suds")->ChildCount(), 0);

  SoapPoints({0, 1, 2});
  // The reset clears the foam but does not let the completion be told a second time.
  EXPECT_THAT(TakeDiary(), testing::Not(testing::Contains("complete")));
}

TEST_F(FoamTest, AShowerThatStartedBeforeTheFoamMeasuresAgainstWhatItFinds) {
  LoadTools();
  Watch(At("shower")->Get<FoamCleanTool>()->onCleanComplete, "clean");
  Grab({0, 4});
  Carry({0, 0});
  // With no foam laid yet, the shower passes over the first point without a report.
  EXPECT_EQ(TakeDiary(), Lines{});

  SoapPoints({0, 1});
  TakeDiary();
  Carry({1, 0});
  Carry({2, 0});
  Carry({3, 0});
  // Two foams were found, so each is worth 0.5. A further report of 1.00 may follow, but "clean"
  // comes once.
  EXPECT_EQ(TakeDiary(), (Lines{"shower 0.50", "shower 1.00", "clean", "shower 1.00"}));
}

class SpriteFoamTest : public FoamTest, public testing::WithParamInterface<const char*> {};

// The three parameters are different ways for a tool to go back after use, and all must end the
// same. Each tool is swept twice, and the second sweep must do nothing because the first one
// finished and locked it.
TEST_P(SpriteFoamTest, AFinishedToolGoesBackReportsOnceAndStaysLocked) {
  LoadTools(GetParam());
  Watch(soap->onComplete, "soaped");
  Watch(At("tap")->Get<SpriteFoamCleanTool>()->onComplete, "rinsed");
  const auto sweep = [this](Vec2 from) {
    Grab(from);
    for (const float x : {0, 1}) Carry({x, 0});
    // The wait comes before the release, so the tool finishes while the pointer is still down.
    RunSeconds(1);
    Release();
  };
  for (int round = 0; round < 2; ++round) sweep({-2, -3});
  EXPECT_EQ(soap->FoamCount(), 2);
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("loop/brush"));
  for (int round = 0; round < 2; ++round) sweep({2, -3});
  EXPECT_EQ(TakeDiary(), (Lines{"soaped", "rinsed"}));
  EXPECT_THAT(At("soap")->Position(), IsAt(-2, -3));
  EXPECT_THAT(At("tap")->Position(), IsAt(2, -3));

  // Init with the same points unlocks the soap, which can then complete once more.
  soap->Init(soap->checkData);
  sweep({-2, -3});
  EXPECT_EQ(TakeDiary(), Lines{"soaped"});
}

INSTANTIATE_TEST_SUITE_P(WaysBack, SpriteFoamTest,
                         testing::Values("{}", "{backEffect: TweenPosition}",
                                         "{releaseAutoBack: true, backEffect: TweenPosition}"));

TEST_F(FoamTest, TheSpriteCleanerStaysBelowItsCeiling) {
  LoadTools();
  soap->AddFoam({0, 0, 0});
  Grab({2, -3});
  Carry({3, 4});
  // The height stops at maxY, which is 1, while x still follows the pointer to 3.
  EXPECT_THAT(At("tap")->Position(), IsAt(3, 1));
}

TEST_F(FoamTest, ALoopEndsWithTheToolThatWasBeingDragged) {
  LoadTools();
  Grab({-2, -3});
  EXPECT_TRUE(AudioManager::Instance()->GetMusicByPath("loop/brush"));
  // The soap is destroyed while held, so no release comes to end the loop.
  Destroy(At("soap"));
  RunFrames(2);
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("loop/brush"));
}

}  // namespace
