#pragma once

#include "ads_bridge/ad_type.h"

/// All that the plug-in layer knows of the ad service.
class AdService {
 public:
  virtual bool ShowAds(AdType type) = 0;
  virtual bool ShowInterstitialWithLoading() = 0;

 protected:
  ~AdService() = default;
};
