#pragma once

#include "engine/scene/component.h"

/// A pupil that leans towards the pointer while that is held, and returns when it lifts.
class EyeFollowMouse : public Component {
 public:
  float radiusX = 1, radiusY = 1;  ///< How far it strays from where it started, in local units.
  float followDamp = 2;            ///< These two are shares of the way per second.
  float backDamp = 10;

  /// Takes in changed radii, as every frame does.
  void UpdateData();

 private:
  void OnStart() override;
  void Update() override;
  Vec3 Aim() const;

  Vec3 rest_{0};
  Rect socket_;
};

/// Keeps its node, such as a hand, at the pointer while it is enabled.
class HandP : public Component {
  void Update() override;
};
