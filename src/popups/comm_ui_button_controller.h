#pragma once

#include "engine/scene/component.h"

/// The handlers of the buttons that every level has.
class CommUIButtonController : public Component {
 public:
  /// The parent of the Next button.
  NodeRef nextStepPar;

  /// Leaves for the home page without asking.
  void OnClickHomeButton();
  /// Asks, and then leaves for the map.
  void OnClickMapButton();
  void OnClickShareButton();
};
