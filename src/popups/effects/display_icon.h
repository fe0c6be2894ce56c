#pragma once

#include "engine/scene/component.h"

/// Lets its sprite drift to its own left for as long as it lives, and logs when it enters and leaves the
/// view.
class DisplayIcon : public Component {
 private:
  void Update() override;

  bool wasVisible_ = false;
};
