#pragma once

#include <CLI/CLI.hpp>

#include "device/device_settings.h"

/// The option that the game and `playtest` share. See docs/ads.md.
inline void AddAdIdsOption(CLI::App& command, AdIds& adIds) {
  command
      .add_option("--ad-ids", adIds,
                  "Show placards for an ad kind: 2720 BANNER, 2722 INTERSTITIAL,REWARDED, "
                  "2724 APP,REWARD,INTERSTITIAL or 2725 APP,SIGNATURE")
      ->type_name("KIND IDS")
      ->allow_extra_args(false);
}
