#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Tongs in the UI, whose two arms close, open and separate.
class SperateTool : public Component {
 public:
  NodeRef left, right;

  /// Closes the arms.
  void OnPick() { TurnArms(0, 180); }
  /// Opens them.
  void OnPut() { TurnArms(123.5f, 55.7f); }
  /// Spreads them a little.
  void OnMoveToTarget(Action callBack = {}) { Spread(kReadySpread, 0.5f).OnComplete(callBack); }
  /// Pulls them slowly further apart.
  void OnUse(Action callBack = {}) { Spread(kUseSpread, 2.5f).OnComplete(callBack); }
  /// Undoes those two, and opens the arms.
  void OnReset();

 private:
  static constexpr float kReadySpread = 38, kUseSpread = 80;

  void TurnArms(float leftAngle, float rightAngle);
  Tween Spread(float each, float seconds);
};
