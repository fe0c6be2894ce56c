#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "device/device_settings.h"

inline constexpr std::string_view kFirstScene = "Launch";

struct ApplicationOptions {
  /// Empty for the usual place.
  std::filesystem::path dataFolder;
  std::uint64_t seed = 1;
  bool debug = false;
  AdIds adIds;
};

/// One run of the game, the same for the window and for play scripts: it reads the preferences when made,
/// and destroys the scene and saves them when it goes.
class Application {
 public:
  explicit Application(const ApplicationOptions& options);
  Application(const Application&) = delete;
  ~Application();

  /// Loads the first scene. Given ad ids, any scene gets the ad services that the launch scene would bring.
  void Start(std::string_view scene);

  /// Runs one frame, and saves the preferences if the focus was lost in it.
  void Step(const std::function<void()>& draw = {});
};
