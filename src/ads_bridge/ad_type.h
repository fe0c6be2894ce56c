#pragma once

#include <string>

/// The kinds of ad. The native library knows them by these numbers.
enum class AdType {
  AdTypeBannerAds = 2720,
  AdTypeInterstitialAds = 2722,
  AdTypeRewardedAds = 2724,
  AdTypeCrosspromoAds = 2725,
  AdTypeNone = -1,
};
using enum AdType;

/// The kind's name, or the number of an unknown one.
std::string ToString(AdType type);
