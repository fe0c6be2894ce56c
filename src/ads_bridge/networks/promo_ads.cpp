// The ad service's dealings with the promotion network, whose interstitial is the cross-promotion ad.

#include "ads_bridge/ads_manager.h"
#include "device/ads/promo_network.h"

// Fewer than two ids ends the preload, as the network is made from both `ids[0]` and `ids[1]`.
// `promoNetwork_` is set only here, and the ready flag stays false until the network reports a
// cached ad, so `ShowCrossPromotion` does not touch the pointer before then.
void AdsManager::PreloadCrosspromAds() {
  const std::vector<std::string> ids = Ids(AdTypeCrosspromoAds);
  if (ids.size() < 2) return Trace("Error crossprom ads id!");
  Trace("PreloadCrosspromAds: " + Masked(ids[0]));
  promoNetwork_ = GetNode()->Add<PromoNetwork>(ids[0], ids[1]);
  promoNetwork_->CacheInterstitial();
  promoNetwork_->autoCache = true;
  SetupDelegates();
}

void AdsManager::SetupDelegates() {
  promoNetwork_->onInitialized.Add(Bind(&AdsManager::cbDidInitialize));
  promoNetwork_->onFailedToLoad.Add(Bind(&AdsManager::cbDidFailToLoadInterstitial));
  promoNetwork_->onCached.Add(Bind(&AdsManager::cbDidCacheInterstitial));
  // Unlike the other hooks this one returns a value, so it is assigned as a single callable and
  // not added to an event.
  promoNetwork_->shouldDisplay = std::bind_front(&AdsManager::cbShouldDisplayInterstitial, Ref(this));
  promoNetwork_->onDismissed.Add(Bind(&AdsManager::cbDidDismissInterstitial));
  promoNetwork_->onClosed.Add(Bind(&AdsManager::cbDidCloseInterstitial));
  promoNetwork_->onClicked.Add(Bind(&AdsManager::cbDidClickInterstitial));
}

void AdsManager::cbDidInitialize(bool status) {
  Trace("CrosspromAds DidInitialize !!! " + TrueOrFalse(status));
}

void AdsManager::cbDidFailToLoadInterstitial(std::string, std::string error) {
  Trace("CrosspromAds failed loaded!!! " + error);
  OnAdsLoadFailed(AdTypeCrosspromoAds);
  DebugToast("Chartboost广告加载失败: " + error);
}

void AdsManager::cbDidCacheInterstitial(std::string location) {
  Trace("CrosspromAds is ready to play! location: " + location);
  _isCrosspromAdsReady = true;
  DebugToast("Chartboost广告加载成功: " + location);
}

bool AdsManager::cbShouldDisplayInterstitial(std::string location) {
  Trace("CrosspromAds ShouldDisplay @" + location);
  // The opening is reported from the network's question, and the answer is true every time.
  OnAdsShow(AdTypeCrosspromoAds);
  return true;
}

// The end of the ad is reported here alone; `cbDidCloseInterstitial` only traces, so an ad that is
// dismissed and closed does not report its end twice.
void AdsManager::cbDidDismissInterstitial(std::string location) {
  Trace("CrosspromAds didDismiss: " + location);
  OnAdsClose(AdTypeCrosspromoAds);
}

void AdsManager::cbDidCloseInterstitial(std::string location) { Trace("CrosspromAds didClose: " + location); }

void AdsManager::cbDidClickInterstitial(std::string location) { Trace("CrosspromAds didClick: " + location); }

bool AdsManager::ShowCrossPromotion() {
  // Reading and clearing the flag in one step lets each cached ad be shown once. A second call
  // gives false until `cbDidCacheInterstitial` sets the flag again.
  if (!std::exchange(_isCrosspromAdsReady, false)) return false;
  promoNetwork_->ShowInterstitial();
  return true;
}
