#pragma once

// Each of these slides the `SpriteMask` of its node while it is enabled, and disables itself at its limit.
// Speeds are in units a second.

#include "engine/scene/component.h"

/// Slides sideways until x is -1.65 or more.
class SpriteMaskBar : public Component {
 public:
  float timer = 0;  ///< The speed.

 private:
  void Update() override;
};

/// Tears a packet open: slides x from -6.85 until it is -2.35 or more.
class Tear2Go : public Component {
  void OnStart() override;
  void Update() override;
};

/// Slides y from `starty` to `amy`. Enabled again with a new `amy`, it goes on from where it stopped.
class ColorMask : public Component {
 public:
  float starty = 0;
  float speed = 0;      ///< Negative for downwards.
  float amy = 0;        ///< The y it aims at.
  bool ispuls = false;  ///< "Is plus": the limit lies above.

 private:
  void OnStart() override;
  void Update() override;
  virtual float Velocity() const { return speed; }
};

/// For thermometers: the same, but `ispuls` also gives `speed` its direction.
class WenduMask : public ColorMask {
  float Velocity() const override { return ispuls ? speed : -speed; }
};
