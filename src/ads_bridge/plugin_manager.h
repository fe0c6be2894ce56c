#pragma once

#include <map>
#include <optional>
#include <string>

#include "ads_bridge/ad_type.h"
#include "ads_bridge/plugin/wrappers.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// The facade over the native library, the receiver of its messages, and the hub of the ad events.
class PluginManager : public Component {
 public:
  /// How the latest request for a rewarded ad stands. "Node" is none; "crossing" is an interstitial in its
  /// place.
  enum class RequestRewardAdStatus {
    RequestRewardAdStatusNode,
    RequestRewardAdStatusRewarding,
    RequestRewardAdStatusCrossing,
    RequestRewardAdStatusFailed,
  };

  /// The banner is asked for from this scene on. The launch scene is 0.
  int showBannerSceneIdx = 1;
  Event<AdType> OnAdsLoadedHandler, OnAdsFailedHandler, OnAdsShowHandler, OnAdsRemoveHandler;
  /// With "Reward" or "RewardCross", the amount, and whether the ad was watched to its end.
  Event<std::string, int, bool> OnAdsRewardHandler;
  Event<> OnImageSaveSuccessed, OnImageSaveFailed, OnShareDidSuccessed, OnShareDidFailed;
  /// Hears of every answer to `RequestPermission` until it is replaced or its owner is gone.
  Callback<bool> OnPermissionAction;

  static Ref<PluginManager> Instance();

  // Each wrapper is made, and told where to send its answers, at its first use.
  AdsManagerScript& AdsPlugin();
  InternalSDKManagerScript& InternalSDk();
  ShareControllerScript& SharePlugin();
  /// The permission helper.
  RuntimePermissionScript& Permissiom();
  NewsBlastScript& NewsBlast();
  RateToolScript& RateTool();
  MoreGameManagerScript& MoreGame() { return m_moreGamePage; }
  AnalyticsSDKScript& AnalyticsPlugin() { return m_analyticsPlugin; }

  /// Asks for the right to write to the gallery.
  void RequestPermission();
  void QuitGame();
  void RateUs() { InternalSDk().rateUs(); }
  bool HasRated() { return RateTool().HasRated(); }
  static bool NetAvailable();
  static bool IsWifi();
  bool NewsblastIsShow() const { return m_newsblastIsShow; }
  bool IsShowRate() const { return m_isShowRate; }

  // Messages from the native library.
  void OnShareSuccessed() { OnShareDidSuccessed(); }
  void OnShareFailed() { OnShareDidFailed(); }
  void OnSaveImageSuccessed() { OnImageSaveSuccessed(); }
  void OnSaveImageFailed() { OnImageSaveFailed(); }
  void onPermissionGranted() { OnPermissionAction(true); }
  void onPermissionDenied() { OnPermissionAction(false); }
  void NBViewDidShow() { m_newsblastIsShow = true; }
  void NBViewDidNotShow() { m_newsblastIsShow = false; }
  void NBViewDidClickCancel() { m_newsblastIsShow = false; }
  void viewDidClickOK() { m_newsblastIsShow = false; }
  void willShowStoreProductViewController() { m_isShowRate = true; }
  void dismissedStoreProductViewController() { m_isShowRate = false; }

  // What the ad service reports. The sound is muted from a full-screen ad's opening to its close.
  void OnAdsLoaded(AdType adType) { OnAdsLoadedHandler(adType); }
  void OnAdsFailed(AdType adType);
  void OnAdsExpanded(AdType adType);
  void OnAdsCollapsed(AdType adType);
  void OnRewarded(bool complete) { OnAdsRewardHandler("Reward", 1, complete); }

  bool CheckAdIsShowed(AdType type) const;
  /// Whether any ad but the banner is up.
  bool CheckScreenAdIsShowed() const;
  /// A rewarded ad, else an interstitial behind the loading layer, else an alert and false.
  bool ShowRewardAdOrShowCrossIfRewardNotReady();
  /// Asks for the banner once the launch scene has been left.
  Routine CheckIfBannerCanShow();

 private:
  void OnCreate() override;
  void notifyPlexaIsReady();
  void RewardCrossing();

  std::map<AdType, bool> m_adsShowedKV;
  /// The volume to come back to; none unless an ad has muted the game.
  std::optional<float> m_Vol;
  RequestRewardAdStatus _requestingRewardAdStatus = RequestRewardAdStatus::RequestRewardAdStatusNode;

  MoreGameManagerScript m_moreGamePage;
  bool m_newsblastIsShow = false;
  std::optional<NewsBlastScript> m_newsBlast;
  bool m_isShowRate = false;
  std::optional<RateToolScript> m_rateTool;
  std::optional<InternalSDKManagerScript> m_internalSDk;
  std::optional<AdsManagerScript> m_adsPlugin;
  std::optional<ShareControllerScript> m_sharePlugin;
  AnalyticsSDKScript m_analyticsPlugin;
  std::optional<RuntimePermissionScript> m_permissiom;
};
