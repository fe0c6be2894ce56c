// The ad service's dealings with the placement network: one rewarded and one interstitial placement.

#include "ads_bridge/ads_manager.h"
#include "device/ads/placement_network.h"
#include "engine/core/log.h"

using enum AdsManager::VungleID;

// The rewarded kind's id list serves the whole network, read by position: "a,b,c" makes a the app,
// b the rewarded and c the interstitial placement. With fewer than two entries no network is
// added, and `IsAvailable` stays false.
void AdsManager::PreloadVungleAds() {
  Trace("PreloadVungleAds");
  DebugToast("VungleID:" + Masked(IdList(AdTypeRewardedAds)));
  const std::vector<std::string> ids = Ids(AdTypeRewardedAds);
  if (ids.size() < 2) return;
  for (int position = 0; const std::string& id : ids) {
    _vunglePlacementDic[static_cast<VungleID>(position++)] = id;
    Trace("Vungle ID: " + Masked(id));
  }
  placementNetwork_ = GetNode()->Add<PlacementNetwork>();
  placementNetwork_->Initialize(Placement(AppID));
  placementNetwork_->onAdStarted.Add(Bind(&AdsManager::OnPlacementStarted));
  placementNetwork_->onAdFinished.Add(Bind(&AdsManager::OnPlacementFinished));
  placementNetwork_->onAdPlayable.Add(Bind(&AdsManager::OnPlacementPlayable));
  placementNetwork_->onInitialized.Add(Bind(&AdsManager::LoadPlacements));
  Trace(std::string("Vungle.PluginVersion: ") + PlacementNetwork::kVersion);
}

void AdsManager::LoadPlacements() {
  Trace("Vungle SDK initialized!");
  for (const auto& [key, placement] : _vunglePlacementDic) {
    // The app's id was used to initialize the network and is no placement to load.
    if (key != AppID) placementNetwork_->Load(placement);
  }
}

void AdsManager::OnPlacementStarted(std::string placement) {
  const AdType kind = KindOf(placement);
  const std::string name = kind == AdTypeInterstitialAds ? "Interstitial" : "RewardAds";
  Trace("Vungle " + name + " start! placementID: " + Masked(placement));
  OnAdsShow(kind);
}

// A rewarded ad reports its reward, completed or not, before its close; an interstitial reports
// only the close. Either way the same placement is loaded again a second later.
void AdsManager::OnPlacementFinished(std::string placement, bool completed) {
  const AdType kind = KindOf(placement);
  if (kind == AdTypeInterstitialAds) {
    Trace("Vungle Interstitial Closed");
  } else {
    Trace("Vungle RewardAds Finished: " + TrueOrFalse(completed) + " placementID: " + Masked(placement));
    OnAdsReward(placement, completed);
  }
  OnAdsClose(kind);
  // `placement` is captured by copy, as the parameter is gone when the reload runs.
  ReloadSoon(Bind([this, placement] { placementNetwork_->Load(placement); }));
}

void AdsManager::OnPlacementPlayable(std::string placement, bool playable) {
  // Only a placement that became playable is reported; the loss of one passes silently.
  if (!playable) return;
  const AdType kind = KindOf(placement);
  const std::string name = kind == AdTypeInterstitialAds ? "Intertitial" : "RewardAds";
  Trace("Vungle " + name + " is ready to play! placementID: " + Masked(placement));
  OnAdsLoaded(kind);
  Log("isAdvertAvailable: " + TrueOrFalse(placementNetwork_->IsAvailable(placement)));
  DebugToast("Vungle广告加载成功: " + Masked(placement));
}

std::string AdsManager::Placement(VungleID key) const {
  const auto found = _vunglePlacementDic.find(key);
  return found == _vunglePlacementDic.end() ? "" : found->second;
}

// Whatever is not the interstitial placement counts as rewarded. If the list had just two ids,
// `Placement(Intertitial)` is empty, and a placement with a name is then rewarded.
AdType AdsManager::KindOf(const std::string& placement) const {
  return placement == Placement(Intertitial) ? AdTypeInterstitialAds : AdTypeRewardedAds;
}

bool AdsManager::IsAvailable(VungleID key) const {
  // The network is unset until `PreloadVungleAds` has run, which is after the waits in
  // `PreloadAllAds`, so a request that comes earlier must stop at the second test.
  return vungle && placementNetwork_ && placementNetwork_->IsAvailable(Placement(key));
}

bool AdsManager::PlayInterstitialPlacement() {
  if (!IsAvailable(Intertitial)) return false;
  placementNetwork_->Play(Placement(Intertitial));
  // This load is asked for a second after the play is requested, besides the one that follows the
  // ad's end.
  ReloadSoon(Bind([this] { placementNetwork_->Load(Placement(Intertitial)); }));
  return true;
}

// Asks for no reload itself: the next rewarded ad is loaded from `OnPlacementFinished`.
bool AdsManager::PlayRewardPlacement() {
  if (!IsAvailable(Reward)) return false;
  placementNetwork_->Play(Placement(Reward),
                          {{"alertText", "You will lose the reward if you didn't watch the full video."},
                           {"closeText", "Stop"},
                           {"continueText", "Continue"}});
  return true;
}
