#pragma once

#include "engine/core/math.h"

/// Mixed into a component that has a colour, so that tweens and rigs can tint and fade sprites and UI alike.
class Tintable {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;

  float Alpha() const { return GetColor().a; }
  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

 protected:
  ~Tintable() = default;
};
