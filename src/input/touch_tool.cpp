/*
 * Passes touches from a `UITouchScale` on to its own event while it is switched on.
 */
#include "input/touch_tool.h"

#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "input/ui_touch_scale.h"

COMPONENT(TouchTool, Component) {
  FIELD(OnTouchDown);
  METHOD(SetTouchEnable, TouchDown);
}

void TouchTool::OnStart() {
  touchScale_ = GetNode()->GetInChildren<UITouchScale>();
  touchScale_->onTouchDown.Add(Bind(&TouchTool::TouchDown));
  SetTouchEnable(false);
}

void TouchTool::SetTouchEnable(bool enable) {
  touchScale_->SetEnabled(enable);
  touchScale_->Sibling<Image>()->catchesTouches = enable;
}

void TouchTool::TouchDown() {
  // Scenes can bind this method directly, so the switch is checked here too.
  if (touchScale_->IsEnabled()) OnTouchDown();
}
