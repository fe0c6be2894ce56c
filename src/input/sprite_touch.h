#pragma once

#include "engine/input/pressable.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

/// Reports presses on its node's collider, where that is the nearest under the pointer.
class SpriteTouch : public Component, public Pressable {
 public:
  LayerMask layerMask;
  bool checkOnUGUI = true;  ///< Leaves a press over the UI alone.

  Event<> onDown;
  Event<> onClick;  ///< Let go on it within half a second; before `onUp`.
  /// Let go anywhere. If it or its collider is disabled just then, at the first release that it sees.
  Event<> onUp;

  /// Whether the collider is enabled.
  bool TouchEnable() const;
  void SetTouchEnable(bool enable);

  bool TakesPressAt(Vec2 point) const override;
  bool PressesThroughUi() const override { return !checkOnUGUI; }

 protected:
  /// The press began less than half a second ago.
  bool IsPressShort() const;
  virtual void Release();

 private:
  void Update() override;
  bool IsNearestAt(Vec2 point) const;
  void Press();

  bool isDown_ = false;
  double downTime_ = 0;
};
