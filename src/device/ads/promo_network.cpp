/*
 * Plays out an interstitial by the scripted state in the device settings. Requests are posted, and
 * the state is read when the posted call runs, so a script changed right after a request still
 * decides its answer.
 */
#include "device/ads/promo_network.h"

#include "device/ads/ad_placard.h"
#include "device/device_loop.h"
#include "device/device_settings.h"

using enum AdScript::State;

namespace {

constexpr const char* kLocation = "Default";

}  // namespace

void PromoNetwork::OnCreate() {
  PostToMainLoop(Bind([this] { onInitialized(true); }));
}

void PromoNetwork::CacheInterstitial() { PostToMainLoop(Bind(&PromoNetwork::FinishCaching)); }

void PromoNetwork::FinishCaching() {
  const AdScript::State state = Device().promoNetwork.state;
  // NotReady is answered with silence: neither event is raised.
  if (state == NotReady) return;
  state == FailsToLoad ? onFailedToLoad(kLocation, "NoAdFound") : onCached(kLocation);
}

void PromoNetwork::ShowInterstitial() { PostToMainLoop(Bind(&PromoNetwork::Open)); }

void PromoNetwork::Open() {
  // A refused showing is reported through the load failure event.
  if (Device().promoNetwork.state == FailsToShow) return onFailedToLoad(kLocation, "CannotShow");
  if (!shouldDisplay || shouldDisplay(kLocation)) ShowAdPlacard("More games", Bind(&PromoNetwork::Close));
}

void PromoNetwork::Close() {
  onDismissed(kLocation);
  onClosed(kLocation);
  if (autoCache) CacheInterstitial();
}
