/*
 * Runs the ad services against scripted networks and checks which ad comes up, and that sound and
 * time come back afterwards. The networks' behaviour and the ids sit in Device() and have to be
 * set before Preload, which builds the services and gives them time to load. ChainTest walks three
 * callers through a table of network states; the other cases cover rewards, reloads, unpaired
 * events, logging and the loading layer. The last one drives a separate program.
 */
#include <fstream>

#include "ads_bridge/ads_manager.h"
#include "ads_bridge/global_manager.h"
#include "ads_bridge/plugin_manager.h"
#include "device/ads/unit_network.h"
#include "device/device_settings.h"
#include "engine/core/clock.h"
#include "engine/core/run_state.h"
#include "engine/frame.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/text.h"
#include "shell/audio_manager.h"
#include "support/engine_fixture.h"
#include "support/run_program.h"

namespace {

using namespace testing;
using enum AdScript::State;

const AdIds kAllIds = {
    {2720, "strip"}, {2722, "full,video"}, {2724, "app,reward,break"}, {2725, "promo,secret"}};

// Device() outlives a test, so the destructor puts its defaults back for the next one.
class AdsTest : public EngineTest {
 protected:
  AdsTest() { Device() = {.adIds = kAllIds}; }
  ~AdsTest() override { Device() = {}; }

  // The settings go between the braces of the manager's entry, so they are written as pairs with
  // commas between them. A volume of 0.6 differs from both silence and full volume, so a later
  // check can tell that it was restored.
  void Preload(const std::string& settings = "") {
    ads_ = Load("- ads: {AdsManager: {" + settings + "}}\n- global: {GlobalManager: {}}")->Get<AdsManager>();
    AudioManager::Instance()->SetVolume(0.6f);
    RunSeconds(3);
  }

  /// The caption of the placard that is up, if any.
  std::string Placard() { return At("caption") ? At("caption")->Get<Text>()->GetText() : ""; }

  void ClosePlacard() {
    Press(At("CloseAdBtn")->Position());
    Release();
    RunFrames(2);
  }

  ::Ref<AdsManager> ads_;
};

// One row: how the three networks behave, and the caption that each caller should get in turn. An
// empty caption means that no placard comes up.
struct Chain {
  const char* name;
  const char* settings;
  AdScript::State unit, placement, promo;
  // What comes up for the home page, between two steps, and from the map.
  const char *home, *step, *map;
  // Comes last so that a row with the usual ids can leave it out.
  AdIds ids = kAllIds;
};

// Without this, googletest would describe a failing row by its bytes.
void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.name; }

// A request that cannot be met passes to the next kind: in NoRewardedId, 2722 has one id, so the
// home page goes on to More games, while the other two callers get Interstitial. An ad that is
// accepted but fails to show ends the chain: in VideoFailsToShow the ready promotion is not tried,
// and the home page gets nothing.
const Chain kChains[] = {
    {"AllReady", "", Ready, Ready, Ready, "Video", "Video", "Video"},
    {"NoIds", "vungle: true", Ready, Ready, Ready, "", "", "", {}},
    {"NoRewardedId",
     "",
     Ready,
     Ready,
     Ready,
     "More games",
     "Interstitial",
     "Interstitial",
     {{2722, "full"}, {2725, "a,b"}}},
    {"OnlyPromotion", "", FailsToLoad, Ready, Ready, "More games", "", ""},
    {"PromotionOff", "chartboost: false", NotReady, Ready, Ready, "", "", ""},
    {"VideoFailsToShow", "", FailsToShow, Ready, Ready, "", "", ""},
    {"PlacementsServeVideos", "vungle: true", Ready, Ready, Ready, "Placement", "Placement", "Placement"},
    {"PlacementFailsToShow", "vungle: true", Ready, FailsToShow, Ready, "", "Interstitial", "Interstitial"},
    {"NoPlacement", "vungle: true, defaultInterstitialAdType: Vungle", Ready, FailsToLoad, FailsToLoad,
     "Interstitial", "Interstitial", "Interstitial"},
    {"NoSecondTry", "vungle: true, defaultInterstitialAdType: Vungle, showInterstitialAsPossible: false",
     Ready, NotReady, NotReady, "", "", "Interstitial"},
    {"OnlyInterstitialPlacement",
     "vungle: true",
     NotReady,
     Ready,
     NotReady,
     "Placement",
     "Placement",
     "Placement",
     {{2724, "app,,break"}}},
};

class ChainTest : public AdsTest, public WithParamInterface<Chain> {
 protected:
  // Replaces what the base constructor put in Device(), before Preload starts the services.
  ChainTest() {
    const Chain& chain = GetParam();
    Device() = {.adIds = chain.ids,
                .unitNetwork{chain.unit},
                .placementNetwork{chain.placement},
                .promoNetwork{chain.promo}};
    Preload(chain.settings);
  }

  // Checks that a placard silences the game and, except for More games, stops the clock, and that
  // both are restored once it closes. With an empty caption only the restored state is checked. A
  // failed ASSERT leaves just this helper, so the test goes on to its next caller.
  void ExpectAdThenRecovery(const std::string& caption) {
    RunSeconds(2.2f);
    ASSERT_EQ(Placard(), caption);
    if (!caption.empty()) {
      EXPECT_EQ(ListenerVolume(), 0);
      EXPECT_EQ(Clock::TimeScale(), caption == "More games" ? 1 : 0);
      ClosePlacard();
    }
    EXPECT_EQ(ListenerVolume(), 0.6f);
    EXPECT_EQ(Clock::TimeScale(), 1);
    RunSeconds(3);
    EXPECT_FALSE(PluginManager::Instance()->CheckScreenAdIsShowed() || At("AdsLoading"));
  }
};

TEST_P(ChainTest, EachCallerFallsBackAndTheGameComesBack) {
  // Each || goes on only if the request before it was refused.
  ads_->ShowAds(AdTypeRewardedAds) || ads_->ShowAds(AdTypeCrosspromoAds) ||
      ads_->ShowAds(AdTypeInterstitialAds);
  ExpectAdThenRecovery(GetParam().home);
  ads_->ShowAds(AdTypeRewardedAds) || ads_->ShowAds(AdTypeInterstitialAds);
  ExpectAdThenRecovery(GetParam().step);
  const bool shown = PluginManager::Instance()->ShowRewardAdOrShowCrossIfRewardNotReady();
  // The notice is compared with the return value and not with the caption, since an accepted ad
  // may still fail to show.
  EXPECT_NE(shown, bool(At("Notice")));
  ExpectAdThenRecovery(GetParam().map);
}

INSTANTIATE_TEST_SUITE_P(Ads, ChainTest, ValuesIn(kChains), [](const auto& info) { return info.param.name; });

TEST_F(AdsTest, APlacardEndsByItselfAndItsAdIsReplaced) {
  Preload("forKids: true");
  const auto units = [&] { return ads_->GetNode()->GetAll<UnitAd>(); };
  ASSERT_TRUE(ads_->ShowAds(AdTypeInterstitialAds));
  RunSeconds(4);
  EXPECT_FALSE(ads_->ShowAds(AdTypeInterstitialAds)) << "the reload waits in game time";
  RunSeconds(2.5f);
  EXPECT_EQ(Clock::TimeScale(), 1);
  // A spent unit that stayed beside its replacement would raise this count.
  EXPECT_THAT(units(), SizeIs(3));
  for (const auto unit : units()) EXPECT_TRUE(unit->Request().childDirected);
  EXPECT_TRUE(ads_->ShowAds(AdTypeInterstitialAds));
}

// The first request goes to a placement that earns nothing, hence false; the second to an
// interstitial, which reports RewardCross and true. Each report has to arrive ahead of its own
// close.
TEST_F(AdsTest, RewardsAreReportedBeforeTheClose) {
  Device().placementNetwork.earnsReward = false;
  Preload("vungle: true");
  const auto facade = PluginManager::Instance();
  std::vector<std::string> heard;
  facade->OnAdsRewardHandler.Add(
      Unowned([&](std::string kind, int, bool done) { heard.push_back(fmt::format("{} {}", kind, done)); }));
  facade->OnAdsRemoveHandler.Add(Unowned([&] { heard.push_back("closed"); }));
  // The placement has not been reloaded for the second request, so an interstitial crosses in.
  for (int request = 0; request < 2; ++request) {
    facade->ShowRewardAdOrShowCrossIfRewardNotReady();
    RunSeconds(2.2f);
    ClosePlacard();
  }
  EXPECT_THAT(heard, ElementsAre("Reward false", "closed", "RewardCross true", "closed"));
}

// The interstitial placement is the third id of 2724, so a list of two leaves none. 2722 is absent
// too, so there is no unit to fall back on.
TEST_F(AdsTest, WithTwoPlacementIdsThereIsNoInterstitialPlacement) {
  Device().adIds = {{2724, "app,reward"}};
  Preload("vungle: true, defaultInterstitialAdType: Vungle");
  std::vector<AdType> shown;
  PluginManager::Instance()->OnAdsShowHandler.Add(Unowned([&](AdType type) { shown.push_back(type); }));
  EXPECT_FALSE(ads_->ShowAds(AdTypeInterstitialAds));
  EXPECT_TRUE(ads_->ShowAds(AdTypeRewardedAds));
  RunFrames(3);
  // The refused request must not have raised the event.
  EXPECT_THAT(shown, ElementsAre(AdTypeRewardedAds));
}

// First a close comes with nothing open, then two ads overlap and close in reverse order. The
// volume has to be 0.6 after each part.
TEST_F(AdsTest, UnpairedOpeningsAndClosesNeverLeaveTheGameSilent) {
  Preload();
  const auto facade = PluginManager::Instance();
  facade->OnAdsCollapsed(AdTypeInterstitialAds);
  EXPECT_EQ(ListenerVolume(), 0.6f);
  facade->OnAdsExpanded(AdTypeCrosspromoAds);
  facade->OnAdsExpanded(AdTypeRewardedAds);
  facade->OnAdsCollapsed(AdTypeRewardedAds);
  facade->OnAdsCollapsed(AdTypeCrosspromoAds);
  EXPECT_EQ(ListenerVolume(), 0.6f);
}

TEST_F(AdsTest, ServicesThatComeLateAreStillFoundAndTheBannerWaitsForAPage) {
  GlobalManager::Instance();
  // No AdsManager is loaded yet. The request must be refused without keeping the facade from
  // finding the manager that Preload brings.
  EXPECT_FALSE(PluginManager::Instance()->AdsPlugin().ShowAd(2720));
  Preload();
  EXPECT_FALSE(At("AdBanner")->IsActive());
  LoadScene("PhotoCorner");
  RunSeconds(1.6f);
  EXPECT_TRUE(At("AdBanner")->IsActive());
  // The early request must not have left a second manager behind.
  EXPECT_THAT(FindComponents<AdsManager>(), ElementsAre(ads_));
}

TEST_F(AdsTest, TheFacadeMayBeTheFirstServiceOfAPage) {
  LoadScene("TwoBoxes");
  RunFrames();
  PluginManager::Instance()->QuitGame();
  EXPECT_THAT(FindComponents<PluginManager>(), SizeIs(1));
  EXPECT_TRUE(IsQuitRequested());
}

// Every id contains the word secret, so one search of the log covers them all.
TEST_F(AdsTest, OnlyTheDebugModeLogsAndNeverAnId) {
  Device().adIds = {{2720, "secret"},
                    {2722, "secret1,secret2"},
                    {2724, "secret3,secret4,secret5"},
                    {2725, "secret6,secret7"}};
  std::string log;
  SetLogSink([&](LogLevel, std::string_view line) { log += line; });
  Preload();
  EXPECT_THAT(log, Not(HasSubstr("AdsManager--->")));
  for (const char* settings : {"", "vungle: true"}) {
    ResetEngine();
    // The mode is switched on after the reset and before the services are built.
    SetDebugRun(true);
    Preload(settings);
    ASSERT_TRUE(ads_->ShowAds(AdTypeRewardedAds));
    RunSeconds(6);
  }
  EXPECT_THAT(log, AllOf(HasSubstr("CrosspromAds is ready"), HasSubstr("Vungle RewardAds Finished"),
                         Not(HasSubstr("secret"))));
  // The sink writes to a local string, so it is taken out before that string goes.
  SetLogSink({});
}

// The call throws and the scene changes while the layer is up. The layer must still be there after
// 3.4 seconds and gone by 3.6, and the error must be reported.
TEST_F(AdsTest, ALoadingLayerOutlivesItsSceneAndAFailedCall) {
  AdsLoadingLayer::ShowAdsBlock(Unowned([] { throw GameError("no ad"); }), 1, {});
  LoadScene("TwoBoxes");
  RunSeconds(3.4f);
  EXPECT_TRUE(At("AdsLoading"));
  RunSeconds(0.2f);
  EXPECT_FALSE(At("AdsLoading"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no ad")));
}

TEST(AdIdsOption, BringsUpPlacardsThatAChildCanClose) {
  const TemporaryFolder folder;
  // The stream that writes this script is a temporary, so the file is closed and complete before
  // the program reads it.
  const auto script = folder.Path() / "placard.play";
  std::ofstream(script)
      << "start PhotoCorner\nuntil shown AdBanner\ntap NextBtn\ntap CloseAdBtn\nuntil ready NextBtn\n";
  const ProgramResult result =
      RunProgram("playtest --ad-ids 2720 strip --ad-ids 2722 full,video " + script.string());
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

}  // namespace
