#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class UGUIDrag;
class UITouchScale;

/// Gathers the buttons of a pad. A scene binds each button's events to it: `onTouchDown:
/// pad.TouchDown(self)`.
class ControlPad : public Component {
 public:
  std::vector<Ref<UITouchScale>> currentTouch;  ///< Held now, in the order they went down.
  Event<Ref<UITouchScale>> OnTouchDown, OnTouchUp, OnClick;
  Event<Ref<UITouchScale>> OnTouchDownHold;  ///< Each frame, with the first that is held.
  Ref<UGUIDrag> circleDrag;                  ///< The pad's knob.

  void TouchDown(Ref<UITouchScale> touch);
  void TouchUp(Ref<UITouchScale> touch);
  void Click(Ref<UITouchScale> touch) { OnClick(touch); }

 private:
  void OnCreate() override;
  void Update() override;
};
