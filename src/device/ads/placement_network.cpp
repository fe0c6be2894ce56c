/*
 * Acts out an ad network by the script in `Device()`: `Load` makes a placement available and
 * `Play` uses it up. The results are posted to the main loop instead of being given inside the
 * call.
 */
#include "device/ads/placement_network.h"

#include "device/ads/ad_placard.h"
#include "device/device_loop.h"
#include "device/device_settings.h"

using enum AdScript::State;

void PlacementNetwork::Initialize(const std::string&) {
  PostToMainLoop(Bind([this] { onInitialized(); }));
}

void PlacementNetwork::Load(const std::string& placement) {
  PostToMainLoop(Bind([this, placement] { FinishLoading(placement); }));
}

void PlacementNetwork::FinishLoading(const std::string& placement) {
  const AdScript::State state = Device().placementNetwork.state;
  // This state gives no answer at all, whereas `FailsToLoad` still reports whether the placement
  // is available.
  if (state == NotReady) return;
  if (state != FailsToLoad && !placement.empty()) available_.insert(placement);
  onAdPlayable(placement, IsAvailable(placement));
}

void PlacementNetwork::Play(const std::string& placement, const Options&) {
  // Erasing gives 1 only for a loaded placement, so a second `Play` without another load does
  // nothing.
  if (available_.erase(placement)) PostToMainLoop(Bind([this, placement] { Open(placement); }));
}

void PlacementNetwork::Open(const std::string& placement) {
  if (Device().placementNetwork.state == FailsToShow) return onLog("could not play");
  // The reward is looked up when the placard closes, not when it opens.
  ShowAdPlacard("Placement",
                Bind([this, placement] { onAdFinished(placement, Device().placementNetwork.earnsReward); }));
  onAdStarted(placement);
}
