/*
 * Answers ad requests from the scripted state in the device settings. Load and Show only post a
 * call, and the script is read when that call runs, one frame on. A banner then waits for its own
 * onLoaded, while a full-screen ad goes from Open through the placard to Close.
 */
#include "device/ads/unit_network.h"

#include "device/ads/ad_placard.h"
#include "device/device_loop.h"
#include "device/device_settings.h"
#include "engine/scene/scene.h"

using enum AdScript::State;

void InitializeUnitNetwork(const UnitNetworkConfiguration&, Action onComplete) {
  PostToMainLoop(std::move(onComplete));
}

void UnitAd::Load(AdRequest request) {
  request_ = std::move(request);
  PostToMainLoop(Bind(&UnitAd::FinishLoading));
}

void UnitAd::FinishLoading() {
  const AdScript::State state = Device().unitNetwork.state;
  // The request stays unanswered: neither onLoaded nor onFailedToLoad is raised.
  if (state == NotReady) return;
  state == FailsToLoad ? onFailedToLoad("no fill") : onLoaded();
}

void BannerView::OnCreate() {
  strip_ = Instantiate("AdBanner", GetNode());
  Refresh();
  onLoaded.Add(Bind([this] {
    isLoaded_ = true;
    Refresh();
  }));
}

void BannerView::Show() {
  isWanted_ = true;
  Refresh();
}

void BannerView::Hide() {
  isWanted_ = false;
  Refresh();
}

// Loading and Show may come in either order: the strip appears with the second of them. Hide
// clears only the wish, so a later Show needs no new load.
void BannerView::Refresh() { strip_->SetActive(isLoaded_ && isWanted_); }

void FullScreenAd::Show() { PostToMainLoop(Bind(&FullScreenAd::Open)); }

void FullScreenAd::Open() {
  if (Device().unitNetwork.state == FailsToShow) return onFailedToShow("not ready");
  ShowAdPlacard(kind_ == Kind::Rewarded ? "Video" : "Interstitial", Bind(&FullScreenAd::Close));
  onOpening();
}

void FullScreenAd::Close() {
  if (kind_ == Kind::Rewarded && Device().unitNetwork.earnsReward) onRewardEarned("Reward", 1);
  onClosed();
}
