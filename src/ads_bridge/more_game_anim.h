#pragma once

#include "engine/input/pressable.h"
#include "engine/scene/component.h"

/// Bounces a sprite button, with a click, when its collider is pressed.
class MoreGameAnim : public Component, public Pressable {
 public:
  /// How much it grows, as a share of its resting scale.
  float changeScale = 0.07f;
  /// Seconds for the whole bounce.
  float during = 0.4f;

  bool IsInputHitMoregame() const;
  bool TakesPressAt(Vec2 point) const override;

 private:
  void Update() override;
  void Bounce();

  /// Taken at the first press.
  float _baseScale = 0;
};
