#pragma once

#include "engine/scene/component.h"

/// The first scene: reads the saved settings and hands over to the home page through the studio animation.
class LaunchPageManager : public Component {
 public:
  float bgVolume = 1;

 private:
  void OnStart() override { StartRoutine(Launch()); }
  Routine Launch();
};
