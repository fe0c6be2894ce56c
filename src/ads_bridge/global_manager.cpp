/*
 * Subscribes to `PluginManager`'s events for ads shown and removed, and turns both into
 * `SetPaused`, which acts on the sounds and the game clock. The ad and sound services are found by
 * node name when first needed and then remembered in the public fields.
 */
#include "ads_bridge/global_manager.h"

#include "ads_bridge/plugin_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"

namespace {

constexpr const char* kHolder = "[GlobalManager]";

// Takes the field by reference to fill it in, so the search by name is repeated only until it
// succeeds.
NodeRef FindWhileUnset(NodeRef& holder, std::string_view name) {
  if (!holder) holder = FindNode(name);
  return holder;
}

}  // namespace

COMPONENT(GlobalManager, Component) {
  FIELD(frameRate, multiTouchEnabled, onAppResume, adsManager, audioManager);
  METHOD(OnApplicationWillEnterForeground);
}

Ref<GlobalManager> GlobalManager::Instance() { return ServiceInstance<GlobalManager>(kHolder); }

void GlobalManager::OnCreate() {
  if (!ClaimInstance(this)) return SetEnabled(false);
  GetNode()->name = kHolder;
  // No error, as the service is looked for again when it is needed.
  if (!AdsHolder()) Log("adsManager is null");
}

void GlobalManager::OnEnable() {
  const Ref<PluginManager> facade = PluginManager::Instance();
  facade->OnAdsShowHandler.Add(Bind(&GlobalManager::OnAdsShow));
  facade->OnAdsRemoveHandler.Add(Bind(&GlobalManager::OnAdsRemoved));
}

NodeRef GlobalManager::AdsHolder() { return FindWhileUnset(adsManager, "[AdsManager]"); }
NodeRef GlobalManager::AudioHolder() { return FindWhileUnset(audioManager, "[AudioManager]"); }

void GlobalManager::OnAdsShow(AdType type) { SetPaused(type, true); }
void GlobalManager::OnAdsRemoved(AdType type) { SetPaused(type, false); }

void GlobalManager::SetPaused(AdType type, bool paused) {
  if (type == AdTypeBannerAds) return;
  // The call also fills `audioManager`, which is used right after it. With no sound service the
  // clock is still set below.
  if (AudioHolder()) audioManager->SendRequired(paused ? "Pause" : "Resume");
  // Resuming sets the scale to 1, whatever it was before the ad.
  if (type != AdTypeCrosspromoAds) Clock::SetTimeScale(paused ? 0 : 1);
}
