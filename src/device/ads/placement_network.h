#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// The stand-in for the network that plays videos by placement id. Every event comes on the main loop, in a
/// later frame, and names its placement.
class PlacementNetwork : public Component {
 public:
  /// The texts of a question before leaving a video. The placard closes without asking.
  using Options = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* kVersion = "6.8.1.0";

  Event<> onInitialized;
  Event<std::string> onAdStarted;
  /// With whether it was watched to the end.
  Event<std::string, bool> onAdFinished;
  Event<std::string, bool> onAdPlayable;
  /// With a line of the network's own log.
  Event<std::string> onLog;

  void Initialize(const std::string& appId);
  void Load(const std::string& placement);
  bool IsAvailable(const std::string& placement) const { return available_.contains(placement); }
  /// Uses the placement up until it is loaded again.
  void Play(const std::string& placement, const Options& options = {});

 private:
  void FinishLoading(const std::string& placement);
  void Open(const std::string& placement);

  std::set<std::string> available_;
};
