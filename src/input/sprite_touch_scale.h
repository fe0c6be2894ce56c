#pragma once

#include "engine/input/pressable.h"
#include "engine/scene/component.h"

/// Makes a sprite grow while its collider is pressed.
class SpriteTouchScale : public Component, public Pressable {
 public:
  float scale = 0.1f;    ///< The growth, as a share of `baseScale`.
  float during = 0.15f;  ///< Seconds.
  Vec2 baseScale{1};

  bool TakesPressAt(Vec2 point) const override;

 private:
  void Update() override;

  bool isDown_ = false;
};
