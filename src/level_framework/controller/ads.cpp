#include "ads_bridge/ads_manager.h"
#include "level_framework/base_game_view_controller.h"

namespace {

void ShowAnyFullScreenAd() {
  const auto ads = AdsManager::Instance();
  ads->DebugToast("请求视频广告");  // "Asking for a video ad"
  if (ads->ShowAds(AdTypeRewardedAds)) return;
  ads->DebugToast("没有Rewarded广告，请求插页广告");  // "No rewarded ad, asking for an interstitial"
  if (ads->ShowAds(AdTypeInterstitialAds)) return;
  ads->DebugToast("没有插页广告");  // "No interstitial"
}

}  // namespace

void BaseGameViewController::AddADS() {
  AdsLoadingLayer::ShowAdsBlock(Unowned(&ShowAnyFullScreenAd), 1, AdsManager::Instance()->studio);
}

void BaseGameViewController::ForeseeADS() {
  // Only where ads are served: foreseeing one must not start the service.
  if (const Ref<AdsManager> ads = InstanceSlot<AdsManager>()) AdsLoadingLayer::Foresee(ads->studio);
}

void BaseGameViewController::DebugToast(const std::string& message) {
  AdsManager::Instance()->DebugToast(message);
}
