/*
 * Gives an ad kind's enumerator name for log lines, or the decimal number of a value outside the
 * enum: 7 gives "7".
 */
#include "ads_bridge/ad_type.h"

std::string ToString(AdType type) {
  switch (type) {
    case AdTypeBannerAds:
      return "AdTypeBannerAds";
    case AdTypeInterstitialAds:
      return "AdTypeInterstitialAds";
    case AdTypeRewardedAds:
      return "AdTypeRewardedAds";
    case AdTypeCrosspromoAds:
      return "AdTypeCrosspromoAds";
    case AdTypeNone:
      return "AdTypeNone";
  }
  return std::to_string(static_cast<int>(type));
}
