#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class SpriteTouch;

/// A tool that the child tips over, by tilting the device or by tapping it.
class GravityLeanTool : public Component {
 public:
  float endEulerAngles = 0;  ///< The local angle at which it has tipped; negative is to the right.
  Event<> onFinished;
  NodeRef target;                        ///< What turns; the own node unless set.
  bool enableSpriteTouchTrigger = true;  ///< A press on the node's `SpriteTouch` tips it too.

  /// These two switch tilting and tapping, with the hint, on and off.
  void Begin();
  void End();
  /// Makes it tip over by itself.
  void ManualTrigger();
  void OnTouchDown() { ManualTrigger(); }
  void ShowIndicator();
  void HideIndicator();

 private:
  void OnStart() override;
  void Update() override;

  Ref<SpriteTouch> TouchTrigger() const;
  void FollowTilt();
  void TipByItself();
  /// Finishes if that ends within `tolerance` of the end angle, or passes it.
  void TurnBy(float degrees, float tolerance);

  bool followsTilt_ = false;
  bool tipsByItself_ = false;
};
