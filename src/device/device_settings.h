#pragma once

#include <map>
#include <string>

enum class Platform { Android, Ios, Other };

/// How a stand-in ad network answers.
struct AdScript {
  enum class State { Ready, NotReady, FailsToLoad, FailsToShow };

  State state = State::Ready;
  bool earnsReward = true;
};

/// Comma-separated ad ids, by the number of the ad kind.
using AdIds = std::map<int, std::string>;

/// What the stand-ins for a phone's services answer.
struct DeviceSettings {
  /// They answer as a phone does, since saving and sharing do nothing elsewhere.
  Platform platform = Platform::Android;
  /// With none, no ad is ever loaded.
  AdIds adIds;
  AdScript unitNetwork, placementNetwork, promoNetwork;
};

inline DeviceSettings& Device() {
  static DeviceSettings settings;
  return settings;
}

inline bool IsPhonePlatform() { return Device().platform != Platform::Other; }
