#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "ads_bridge/ad_type.h"
#include "ads_bridge/ads_loading_layer.h"
#include "ads_bridge/plugin/ad_service.h"

class BannerView;
class FullScreenAd;
class PlacementNetwork;
class PromoNetwork;
struct AdRequest;

/// The ad service: loads ads from three networks in advance, shows one on request, and tells `PluginManager`
/// what becomes of them. The ids come from the native library; a kind that has none is never loaded.
class AdsManager : public Component, public AdService {
 public:
  enum class InterstitialAdType { Admob, Vungle };
  /// The entries of the placement network's id list, in order.
  enum class VungleID { AppID, Reward, Intertitial };

  AdsLoadingLayer::AdsLoadingStudio studio = AdsLoadingLayer::AdsLoadingStudio::Default;
  /// The network that is tried first.
  InterstitialAdType defaultInterstitialAdType = InterstitialAdType::Admob;
  /// Tags the unit network's requests as directed at children.
  bool forKids = false;
  /// Whether to use the promotion network.
  bool chartboost = true;
  /// Whether to use the placement network, which then serves all rewarded ads.
  bool vungle = false;
  /// Whether to try the other network when the first has no interstitial.
  bool showInterstitialAsPossible = true;

  static Ref<AdsManager> Instance();

  /// Shows an ad of the kind if one is ready, and tells whether it did. A banner is shown as soon as it can
  /// be, and always answers true.
  bool ShowAds(AdType type) override;
  /// Puts up the loading layer and plays an interstitial 2 s later; false when none is ready.
  bool ShowInterstitialWithLoading() override;

  // These two act only in the native debug mode.
  void DebugLog(const std::string& info) const;
  void DebugToast(const std::string& info) const;

  Routine DelayCall(float dt, Action callback);

  // Each of these reaches `PluginManager` in the next frame.
  void OnAdsLoaded(AdType type);
  void OnAdsLoadFailed(AdType type);
  void OnAdsShow(AdType type);
  void OnAdsClose(AdType type);
  void OnAdsReward(const std::string& placementID, bool isComplete);

 private:
  using LoadedAds = std::deque<Ref<FullScreenAd>>;

  void OnCreate() override;
  void OnStart() override { StartRoutine(PreloadAllAds()); }

  Routine PreloadAllAds();
  bool ShowInterstitial();
  bool ShowInterstitialOf(InterstitialAdType network);
  bool HasInterstitial(InterstitialAdType network) const;
  InterstitialAdType OtherNetwork() const;
  void ReloadSoon(Action load) { StartRoutine(DelayCall(1, std::move(load))); }
  /// `DebugLog`, under the service's name.
  void Trace(const std::string& line) const { DebugLog("AdsManager--->" + line); }
  static std::string IdList(AdType type);
  /// At least one entry, which may be empty.
  static std::vector<std::string> Ids(AdType type);
  /// What a log line or a toast shows in place of an id: only whether there is one.
  static std::string Masked(const std::string& id) { return id.empty() ? "" : "***"; }
  static std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }

  // networks/unit_ads.cpp
  void InitGoogleMobileAdsAndPreload();
  void HandleInitGoogleMobileAdsCompleteAction();
  void PreLoadBannerAds();
  void PreloadAdmobInterintialAds();
  void PreloadAdmobRewardAds();
  AdRequest MakeRequest() const;
  void ListenToBanner();
  void OnBannerLoaded();
  void ListenToInterstitial(Ref<FullScreenAd> ad);
  void ListenToRewardedAd(Ref<FullScreenAd> ad);
  bool ShowBanner();
  bool ShowOldest(LoadedAds& ads, Action loadAnother);

  // networks/placement_ads.cpp
  void PreloadVungleAds();
  void LoadPlacements();
  void OnPlacementStarted(std::string placement);
  void OnPlacementFinished(std::string placement, bool completed);
  void OnPlacementPlayable(std::string placement, bool playable);
  std::string Placement(VungleID key) const;
  AdType KindOf(const std::string& placement) const;
  bool IsAvailable(VungleID key) const;
  bool PlayInterstitialPlacement();
  bool PlayRewardPlacement();

  // networks/promo_ads.cpp
  void PreloadCrosspromAds();
  void SetupDelegates();
  void cbDidInitialize(bool status);
  void cbDidFailToLoadInterstitial(std::string location, std::string error);
  void cbDidCacheInterstitial(std::string location);
  bool cbShouldDisplayInterstitial(std::string location);
  void cbDidDismissInterstitial(std::string location);
  void cbDidCloseInterstitial(std::string location);
  void cbDidClickInterstitial(std::string location);
  bool ShowCrossPromotion();

  // The networks and their ads are components of this node, so a shown ad lives on until it is destroyed, and
  // never goes in the middle of its own event.
  bool _isPreloaded = false;
  Ref<BannerView> _bannerView;
  bool _isNeedBannerShow = false;
  LoadedAds _interstitials;
  LoadedAds _admobRewardedAds;
  std::map<VungleID, std::string> _vunglePlacementDic;
  bool _isCrosspromAdsReady = false;
  Ref<PlacementNetwork> placementNetwork_;
  Ref<PromoNetwork> promoNetwork_;
};

void Read(const Data& data, AdsManager::InterstitialAdType& network);
