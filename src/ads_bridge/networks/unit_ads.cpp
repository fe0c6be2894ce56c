// The ad service's dealings with the unit network: the banner, interstitials and rewarded videos.

#include "ads_bridge/ads_manager.h"
#include "ads_bridge/plugin_manager.h"
#include "device/ads/unit_network.h"
#include "device/device_loop.h"
#include "engine/scene/scene.h"

void AdsManager::InitGoogleMobileAdsAndPreload() {
  UnitNetworkConfiguration configuration{.pauseInBackground = true};
  const AdsManagerScript& plugin = PluginManager::Instance()->AdsPlugin();
  // The test device id is asked for only in debug mode. An empty id leaves `testDeviceIds` unset,
  // so the configuration stays the ordinary one.
  if (const std::string id = plugin.getDebugMode() ? plugin.getTestDeviceId() : ""; !id.empty()) {
    Trace("testDeviceId: " + Masked(id));
    configuration.testDeviceIds = {id};
    DebugToast("Google MobileAds 测试广告模式！");
  }
  InitializeUnitNetwork(configuration, Bind(&AdsManager::HandleInitGoogleMobileAdsCompleteAction));
}

void AdsManager::HandleInitGoogleMobileAdsCompleteAction() {
  // The preloads add components to the node, so they are posted to the main loop and not run
  // inside the network's own callback.
  PostToMainLoop(Bind([this] {
    PreLoadBannerAds();
    PreloadAdmobInterintialAds();
    if (!vungle) PreloadAdmobRewardAds();
  }));
}

// The banner, the interstitials and the rewarded ads all load with this request, so `forKids`
// governs the three alike. When it is false the request is left at its defaults; when true it
// carries the child-directed mark and both extras.
AdRequest AdsManager::MakeRequest() const {
  if (!forKids) return {};
  return {.childDirected = true,
          .extras = {{"tag_for_under_age_of_consent", "true"}, {"max_ad_content_rating", "G"}}};
}

// The whole id text is used as one unit id. When it is empty no view is made and `_bannerView`
// stays unset, which `ShowBanner` allows for.
void AdsManager::PreLoadBannerAds() {
  const std::string id = IdList(AdTypeBannerAds);
  if (id.empty()) return;
  DebugToast("BannerID:" + Masked(id));
  Trace("PreLoadBannerAds: " + Masked(id));
  _bannerView = GetNode()->Add<BannerView>(id);
  _bannerView->Load(MakeRequest());
  ListenToBanner();
}

void AdsManager::ListenToBanner() {
  _bannerView->onLoaded.Add(Bind(&AdsManager::OnBannerLoaded));
  _bannerView->onFailedToLoad.Add(Bind([this](std::string message) {
    Trace("BannerView Failed to load: " + message);
    OnAdsLoadFailed(AdTypeBannerAds);
    DebugToast("Banner广告加载失败：" + message);
  }));
  _bannerView->onClosed.Add(Bind([this] {
    Trace("BannerView closed");
    OnAdsClose(AdTypeBannerAds);
  }));
  _bannerView->onOpening.Add(Bind([this] { Trace("BannerView opening"); }));
  _bannerView->onLeavingApplication.Add(Bind([this] { Trace("BannerView LeavingApplication"); }));
}

void AdsManager::OnBannerLoaded() {
  Trace("BannerView loaded! ");
  // Loading may end before or after the banner is asked for. If `ShowBanner` came first the flag
  // is already true and the banner appears now; otherwise it stays hidden until `ShowBanner` shows
  // it.
  _isNeedBannerShow ? _bannerView->Show() : _bannerView->Hide();
  DebugLog(_isNeedBannerShow ? "---OnAdLoaded ShowBanner" : "---OnAdLoaded HideBanner");
  OnAdsLoaded(AdTypeBannerAds);
  DebugToast("Banner广告加载成功！");
}

bool AdsManager::ShowBanner() {
  // The wish is recorded even when there is no view yet, so that `OnBannerLoaded` can honour it.
  // The answer is true in either case.
  _isNeedBannerShow = true;
  if (_bannerView) _bannerView->Show();
  return true;
}

void AdsManager::PreloadAdmobInterintialAds() {
  Trace("Admob: " + Masked(IdList(AdTypeInterstitialAds)));
  const std::string id = Ids(AdTypeInterstitialAds).front();
  if (id.empty()) return DebugToast("Admob插页广告ID为空");
  DebugToast("AdmobInterID: " + Masked(id));
  Trace("PreloadInterintialAds: " + Masked(id));
  const auto ad = GetNode()->Add<FullScreenAd>(id, FullScreenAd::Kind::Interstitial);
  ad->Load(MakeRequest());
  ListenToInterstitial(ad);
}

// Follows one ad through its single use. It joins `_interstitials` only once loaded, so the queue
// holds nothing that is still loading, and it is destroyed when it fails to load, fails to show or
// closes.
void AdsManager::ListenToInterstitial(Ref<FullScreenAd> ad) {
  ad->onLoaded.Add(Bind([this, ad] {
    Trace("Interstitial loaded!!! ");
    OnAdsLoaded(AdTypeInterstitialAds);
    _interstitials.push_back(ad);
    DebugToast("Admob全屏广告加载成功！");
  }));
  ad->onFailedToLoad.Add(Bind([this, ad](std::string message) {
    Trace("Interstitial failed loaded!!! " + message);
    OnAdsLoadFailed(AdTypeInterstitialAds);
    DebugToast("Admob全屏广告加载失败：" + message);
    // An ad that failed to load has not joined the queue, so it can be destroyed without being
    // taken out of it.
    Destroy(ad);
  }));
  ad->onOpening.Add(Bind([this] {
    Trace("Interstitial AdOpening");
    OnAdsShow(AdTypeInterstitialAds);
  }));
  ad->onClosed.Add(Bind([this, ad] {
    Trace("Interstitial Closed");
    OnAdsClose(AdTypeInterstitialAds);
    Destroy(ad);
  }));
  ad->onFailedToShow.Add(Bind([ad] { Destroy(ad); }));
  ad->onLeavingApplication.Add(Bind([this] { Trace("Interstitial LeavingApplication"); }));
}

void AdsManager::PreloadAdmobRewardAds() {
  const std::vector<std::string> ids = Ids(AdTypeInterstitialAds);
  if (ids.size() < 2) return;
  const std::string& id = ids[1];
  DebugToast("AdmobRewardID: " + Masked(id));
  Trace("PreloadAdmobRewardAds: " + Masked(id));
  if (id.empty()) return DebugToast("Admob视频广告ID为空");
  const auto ad = GetNode()->Add<FullScreenAd>(id, FullScreenAd::Kind::Rewarded);
  ad->Load(MakeRequest());
  ListenToRewardedAd(ad);
}

// Works as `ListenToInterstitial` does, with its own queue and a reward besides.
void AdsManager::ListenToRewardedAd(Ref<FullScreenAd> ad) {
  ad->onLoaded.Add(Bind([this, ad] {
    Trace("Admob RewardAds loaded!!! ");
    OnAdsLoaded(AdTypeRewardedAds);
    _admobRewardedAds.push_back(ad);
    DebugToast("Admob视频广告加载成功！");
  }));
  ad->onFailedToLoad.Add(Bind([this, ad](std::string message) {
    Trace("Admob RewardAds failed loaded!!! " + message);
    OnAdsLoadFailed(AdTypeRewardedAds);
    DebugToast("Admob视频广告加载失败：" + message);
    Destroy(ad);
  }));
  ad->onOpening.Add(Bind([this] {
    Trace("Admob RewardAds AdOpening");
    OnAdsShow(AdTypeRewardedAds);
  }));
  ad->onFailedToShow.Add(Bind([this, ad](std::string message) {
    Trace("Admob RewardAds failed to show!!! " + message);
    DebugToast("Admob视频广告展示失败：" + message);
    Destroy(ad);
  }));
  // The reward is reported apart from the close, so closing the ad does not by itself earn one.
  // The network's type and amount are only traced; what is passed on is the unit id and true.
  ad->onRewardEarned.Add(Bind([this, ad](std::string type, int amount) {
    Trace("Admob RewardAds Finished: " + type + " amount: " + std::to_string(amount));
    OnAdsReward(ad->unitId, true);
  }));
  ad->onClosed.Add(Bind([this, ad] {
    Trace("Admob RewardAds Closed");
    OnAdsClose(AdTypeRewardedAds);
    Destroy(ad);
  }));
}

// Shows loaded ads in the order they arrived and asks for a replacement for each. With A and B
// waiting, A is shown, B is left at the front and `loadAnother` is handed to `ReloadSoon`. An
// empty queue gives false and requests no load.
bool AdsManager::ShowOldest(LoadedAds& ads, Action loadAnother) {
  if (ads.empty()) return false;
  ads.front()->Show();
  ads.pop_front();
  ReloadSoon(std::move(loadAnother));
  return true;
}
