// The facade as the hub of the ad events.

#include "ads_bridge/plugin_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

using enum PluginManager::RequestRewardAdStatus;

namespace {

/// All that matters of the scenes' order is that the launch scene comes first.
int SceneIndex() { return CurrentScene().empty() || CurrentScene() == "Launch" ? 0 : 1; }

}  // namespace

// An interstitial that fails while standing in for a rewarded ad turns the request to Failed, and
// `RewardCrossing` then pays nothing.
void PluginManager::OnAdsFailed(AdType adType) {
  if (adType == AdTypeInterstitialAds && _requestingRewardAdStatus == RequestRewardAdStatusCrossing) {
    _requestingRewardAdStatus = RequestRewardAdStatusFailed;
  }
  OnAdsFailedHandler(adType);
}

void PluginManager::OnAdsExpanded(AdType adType) {
  Log("---OnAdsExpanded: " + ToString(adType));
  m_adsShowedKV[adType] = true;
  if (adType != AdTypeBannerAds) {
    // Only the first opening saves the volume. At 0.8, a second ad opening before the first closes
    // leaves 0.8 saved, where saving again would keep the muted 0.
    if (!m_Vol) m_Vol = ListenerVolume();
    SetListenerVolume(0);
  }
  OnAdsShowHandler(adType);
}

void PluginManager::OnAdsCollapsed(AdType adType) {
  Log("---OnAdsCollapsed: " + ToString(adType));
  m_adsShowedKV[adType] = false;
  if (adType == AdTypeInterstitialAds) RewardCrossing();
  // Taking the saved volume also empties it, so the next ad saves afresh and a close without a
  // saved volume changes nothing.
  if (adType != AdTypeBannerAds && m_Vol) SetListenerVolume(*std::exchange(m_Vol, std::nullopt));
  OnAdsRemoveHandler(adType);
}

void PluginManager::RewardCrossing() {
  if (_requestingRewardAdStatus != RequestRewardAdStatusCrossing || OnAdsRewardHandler.IsEmpty()) return;
  OnAdsRewardHandler("RewardCross", 1, true);
  _requestingRewardAdStatus = RequestRewardAdStatusNode;
}

bool PluginManager::CheckAdIsShowed(AdType type) const {
  // A kind that has not yet opened has no entry, and `at` would throw for it.
  return m_adsShowedKV.contains(type) && m_adsShowedKV.at(type);
}

bool PluginManager::CheckScreenAdIsShowed() const {
  return std::ranges::any_of(m_adsShowedKV,
                             [](auto kind) { return kind.first != AdTypeBannerAds && kind.second; });
}

bool PluginManager::ShowRewardAdOrShowCrossIfRewardNotReady() {
  if (AdsPlugin().ShowAd(static_cast<int>(AdTypeRewardedAds))) return true;
  if (AdsPlugin().ShowInterstitialWithLoading()) {
    // The request is marked only once the interstitial is accepted; its reward is paid at the
    // close, by `RewardCrossing`.
    _requestingRewardAdStatus = RequestRewardAdStatusCrossing;
    return true;
  }
  InternalSDk().popAlertDialog("The video clip is not avaliable now. Please try it later! ");
  return false;
}

// Looks again every 1.5 seconds. `SceneIndex` is 0 or 1, so the default of 1 waits for the launch
// scene to be left, and 0 would ask at once.
Routine PluginManager::CheckIfBannerCanShow() {
  while (SceneIndex() < showBannerSceneIdx) co_await Seconds(1.5f);
  AdsPlugin().ShowAd(static_cast<int>(AdTypeBannerAds));
}
