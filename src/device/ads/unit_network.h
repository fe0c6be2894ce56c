#pragma once

// The stand-in for the network that serves banners, interstitials and rewarded videos by unit id. Every event
// comes on the main loop, in a later frame.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

struct AdRequest {
  bool childDirected = false;
  std::vector<std::pair<std::string, std::string>> extras;
};

struct UnitNetworkConfiguration {
  bool pauseInBackground = false;
  std::optional<bool> childDirected;
  std::vector<std::string> testDeviceIds;
};

void InitializeUnitNetwork(const UnitNetworkConfiguration& configuration, Action onComplete);

/// An ad of one unit id.
class UnitAd : public Component {
 public:
  explicit UnitAd(std::string id) : unitId(std::move(id)) {}

  const std::string unitId;
  Event<> onLoaded, onOpening, onClosed, onLeavingApplication;
  Event<std::string> onFailedToLoad;

  void Load(AdRequest request);
  const AdRequest& Request() const { return request_; }

 private:
  void FinishLoading();

  AdRequest request_;
};

/// A strip across the bottom of the screen. It leads nowhere, so it takes no touches and never opens.
class BannerView : public UnitAd {
 public:
  using UnitAd::UnitAd;

  void Show();
  void Hide();

 private:
  void OnCreate() override;
  void Refresh();

  NodeRef strip_;
  bool isLoaded_ = false;
  bool isWanted_ = false;
};

/// Serves one showing.
class FullScreenAd : public UnitAd {
 public:
  enum class Kind { Interstitial, Rewarded };

  FullScreenAd(std::string id, Kind kind) : UnitAd(std::move(id)), kind_(kind) {}

  Event<std::string> onFailedToShow;
  /// With the reward's type and amount, before `onClosed`.
  Event<std::string, int> onRewardEarned;

  void Show();

 private:
  void Open();
  void Close();

  Kind kind_;
};
