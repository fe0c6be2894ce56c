/*
 * Runs the ad service's start, its choice of network and its reports. `PreloadAllAds` brings the
 * networks up in turn, with pauses between them. `ShowAds` then sends a request to the network
 * that serves its kind, where `vungle` decides who serves rewarded ads. What becomes of an ad goes
 * out through the `OnAds...` methods, which post to the main loop instead of calling
 * `PluginManager` directly.
 */
#include "ads_bridge/ads_manager.h"

#include "ads_bridge/plugin_manager.h"
#include "device/device_loop.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "shell/utilities/game_utils.h"

using enum AdsManager::InterstitialAdType;

namespace {

constexpr const char* kHolder = "[AdsManager]";

bool IsDebugMode() { return PluginManager::Instance()->AdsPlugin().getDebugMode(); }

// The value is captured by copy, since the caller has returned by the time the handler runs.
// `PluginManager` too is looked up only then.
template <class Value>
void PostToFacade(void (PluginManager::*handler)(Value), Value value) {
  PostToMainLoop(Unowned([=] { std::invoke(handler, *PluginManager::Instance(), value); }));
}

}  // namespace

void Read(const Data& data, AdsManager::InterstitialAdType& network) {
  ReadEnum(data, network, {{"Admob", Admob}, {"Vungle", Vungle}});
}

COMPONENT(AdsManager, Component) {
  FIELD(studio, defaultInterstitialAdType, forKids, chartboost, vungle, showInterstitialAsPossible);
}

Ref<AdsManager> AdsManager::Instance() { return ServiceInstance<AdsManager>(kHolder); }

void AdsManager::OnCreate() {
  // A second component is disabled here, before it can take the holder's name.
  if (!ClaimInstance(this)) return SetEnabled(false);
  GetNode()->name = kHolder;
  // With `vungle` off that network never counts as available, so it must not be the first choice.
  if (!vungle) defaultInterstitialAdType = Admob;
}

Routine AdsManager::PreloadAllAds() {
  // Sets the flag and tests it in one step, ahead of the first wait, so a second routine ends here
  // even while the first is still waiting.
  if (std::exchange(_isPreloaded, true)) co_return;
  co_await Seconds(0.2f);
  InitGoogleMobileAdsAndPreload();
  co_await Seconds(0.5f);
  if (chartboost) {
    PreloadCrosspromAds();
    co_await Seconds(2);
  } else {
    DebugToast("未请求chartboost");
  }
  vungle ? PreloadVungleAds() : DebugToast("vungle已关闭");
}

bool AdsManager::ShowAds(AdType type) {
  Trace(" ShowAds: " + ToString(type));
  switch (type) {
    case AdTypeBannerAds:
      return ShowBanner();
    case AdTypeInterstitialAds:
      return ShowInterstitial();
    case AdTypeRewardedAds:
      return vungle ? PlayRewardPlacement()
                    : ShowOldest(_admobRewardedAds, Bind(&AdsManager::PreloadAdmobRewardAds));
    case AdTypeCrosspromoAds:
      return ShowCrossPromotion();
    default:
      return false;
  }
}

// Picks the network now and keeps to it when the 2 s are over. Unlike `ShowInterstitial`, it turns
// to the other network whatever `showInterstitialAsPossible` says. True means that the layer went
// up, as the outcome of the later show is not passed on.
bool AdsManager::ShowInterstitialWithLoading() {
  const auto network =
      HasInterstitial(defaultInterstitialAdType) ? defaultInterstitialAdType : OtherNetwork();
  if (!HasInterstitial(network)) return false;
  AdsLoadingLayer::ShowAdsBlock(Bind([this, network] { ShowInterstitialOf(network); }), 2, studio);
  return true;
}

bool AdsManager::ShowInterstitial() {
  // The other network is asked only if the first showed nothing, so one request never shows two
  // ads.
  return ShowInterstitialOf(defaultInterstitialAdType) ||
         (showInterstitialAsPossible && ShowInterstitialOf(OtherNetwork()));
}

bool AdsManager::ShowInterstitialOf(InterstitialAdType network) {
  return network == Vungle ? PlayInterstitialPlacement()
                           : ShowOldest(_interstitials, Bind(&AdsManager::PreloadAdmobInterintialAds));
}

bool AdsManager::HasInterstitial(InterstitialAdType network) const {
  return network == Vungle ? IsAvailable(VungleID::Intertitial) : !_interstitials.empty();
}

AdsManager::InterstitialAdType AdsManager::OtherNetwork() const {
  return defaultInterstitialAdType == Admob ? Vungle : Admob;
}

void AdsManager::DebugLog(const std::string& info) const {
  if (IsDebugMode()) Log(info);
}

void AdsManager::DebugToast(const std::string& info) const {
  if (IsDebugMode()) PluginManager::Instance()->InternalSDk().makeToast(info);
}

Routine AdsManager::DelayCall(float dt, Action callback) {
  return GameUtils::Util::DelayCall(dt, std::move(callback));
}

void AdsManager::OnAdsLoaded(AdType type) { PostToFacade(&PluginManager::OnAdsLoaded, type); }
void AdsManager::OnAdsLoadFailed(AdType type) { PostToFacade(&PluginManager::OnAdsFailed, type); }
void AdsManager::OnAdsShow(AdType type) { PostToFacade(&PluginManager::OnAdsExpanded, type); }
void AdsManager::OnAdsClose(AdType type) { PostToFacade(&PluginManager::OnAdsCollapsed, type); }

void AdsManager::OnAdsReward(const std::string&, bool isComplete) {
  PostToFacade(&PluginManager::OnRewarded, isComplete);
}

std::string AdsManager::IdList(AdType type) {
  return PluginManager::Instance()->AdsPlugin().GetAdId(static_cast<int>(type));
}

// Splits at commas and keeps empty entries, because callers go by position: "a,,b" gives "a", ""
// and "b", and an empty list gives one empty entry.
std::vector<std::string> AdsManager::Ids(AdType type) {
  std::vector<std::string> ids(1);
  for (const char letter : IdList(type)) {
    if (letter == ',') {
      ids.emplace_back();
    } else {
      ids.back() += letter;
    }
  }
  return ids;
}
