#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// The stand-in for the network that promotes other games with one interstitial. Every event comes on the
/// main loop, in a later frame, and names the ad's location.
class PromoNetwork : public Component {
 public:
  PromoNetwork(const std::string& /*appId*/, const std::string& /*signature*/) {}

  /// Caches the next interstitial when one has been dismissed.
  bool autoCache = false;
  Event<bool> onInitialized;
  Event<std::string> onCached, onDismissed, onClosed, onClicked;
  /// With the location and the error.
  Event<std::string, std::string> onFailedToLoad;
  /// Asked just before the ad comes up.
  std::function<bool(std::string)> shouldDisplay;

  void CacheInterstitial();
  void ShowInterstitial();

 private:
  void OnCreate() override;
  void FinishCaching();
  void Open();
  void Close();
};
