#pragma once

#include "engine/scene/component.h"

/// Counts down on its node's text, "00:12" to "00:00", and then disables itself.
class CountDownTime : public Component {
 public:
  int starttimer = 0;  ///< The number shown now.
  float speed = 1;     ///< Seconds a step.

 private:
  void Update() override;

  float timer = 0;  ///< Seconds since the last step.
};
