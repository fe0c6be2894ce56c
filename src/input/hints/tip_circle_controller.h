#pragma once

#include "engine/scene/component.h"

class SceneTween;

/// A hint circle that grows in, pulses by the `Tween` of its node, and shrinks away. It starts at scale 0,
/// so a pulse of the scale needs `from: true` and must be written first.
class TipCircleController : public Component {
 public:
  void RestartTheTween();
  void KillTheTween();

 private:
  void OnCreate() override;

  Ref<SceneTween> pulse_;
};
