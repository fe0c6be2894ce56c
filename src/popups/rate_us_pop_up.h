#pragma once

#include "engine/ui/image.h"
#include "popups/base_pop_up.h"

/// Asks for a rating.
class RateUsPopUp : public BasePopUp {
 public:
  Ref<Image> bg, btnRateus, btnNotNow, btnClose;

  /// Notes that the game has been rated and asks the device for its rating page. The pop-up stays open.
  void OnClickRateUs();
  /// Closes, and then asks for comments instead.
  void OnClickWhy();
};
