/*
 * Keeps the list of held touches and passes presses, releases and clicks on as events. Each update
 * reports the touch held longest.
 */
#include "input/control_pad.h"

#include <fmt/format.h>

#include "engine/scene/wiring.h"
#include "engine/ui/rect_transform.h"
#include "input/ugui_drag.h"
#include "input/ui_touch_scale.h"

COMPONENT(ControlPad, Component) {
  FIELD(circleDrag);
  METHOD(TouchDown, TouchUp, Click);
}

void ControlPad::OnCreate() {
  if (!circleDrag) return;
  circleDrag->DragValidCheckEvent.Add(Bind([circleRect = RectOf(circleDrag->GetNode())] {
    const Vec2 position = circleRect->AnchoredPosition();
    Log(fmt::format("({:.1f}, {:.1f})", position.x, position.y));
    // The answer is true whatever the position, so this handler only logs.
    return true;
  }));
}

void ControlPad::TouchDown(Ref<UITouchScale> touch) {
  OnTouchDown(touch);
  currentTouch.push_back(touch);
}

void ControlPad::TouchUp(Ref<UITouchScale> touch) {
  OnTouchUp(touch);
  // Listeners have been told by now and still found the touch in the list. A release without a
  // press finds nothing to erase.
  const auto held = std::ranges::find(currentTouch, touch);
  if (held != currentTouch.end()) currentTouch.erase(held);
}

void ControlPad::Update() {
  // Empty references go first, so `front` is one that still exists.
  std::erase_if(currentTouch, std::logical_not());
  if (!currentTouch.empty()) OnTouchDownHold(currentTouch.front());
}
