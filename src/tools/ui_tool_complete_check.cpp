/*
 * Decides what a press on a tool does: begin a drag, count as a click, or only shake the tool.
 * OnStart listens to a drag on the same node, and to a touch only where there is no drag. A drag
 * asks DragValidCheck for leave; a touch is merely reported to OnTouch. SetComplete clears
 * touchEnable as well, which is what turns later drags away.
 */
#include "tools/ui_tool_complete_check.h"

#include "engine/core/clock.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "input/ugui_drag.h"
#include "input/ui_touch_scale.h"

COMPONENT(UIToolCompleteCheck, Component) {
  FIELD(touchEnable, touchEnableAnimation, clickTool, doneImage, OnClickToolClick);
  METHOD(SetTouchEnable, SetComplete, OnTouch);
}

void UIToolCompleteCheck::OnStart() {
  if (const auto drag = Sibling<UGUIDrag>()) {
    drag->DragValidCheckEvent.Add(Bind([this] { return DragValidCheck(); }));
  } else if (const auto touch = Sibling<UITouchScale>()) {
    touch->onTouchDown.Add(Bind(&UIToolCompleteCheck::OnTouch));
  }
  _baseScale = GetNode()->LocalScale();
  if (!doneImage) return;
  doneImage->GetNode()->SetActive(false);
  // SetComplete grows the badge from here to 1.
  doneImage->GetNode()->SetLocalScale(0);
}

bool UIToolCompleteCheck::DragValidCheck() {
  if (!touchEnableAnimation) return touchEnable;
  if (touchEnable && !clickTool) return true;
  touchEnable ? Click() : Shake();
  return false;
}

void UIToolCompleteCheck::OnTouch() {
  if (_isComplete || !touchEnable) Shake();
}

void UIToolCompleteCheck::Shake() {
  shake_.Complete();  // Or the new shake would come to rest wherever the old one had got to.
  shake_ = ShakePosition(GetNode(), Vec2(10), 0.5f, 20, 40);
}

void UIToolCompleteCheck::Click() {
  _clickDeltaTime += Clock::Delta();
  // The counter starts at 0.2, so the first click passes at once.
  if (_clickDeltaTime <= 0.01f) return;
  OnClickToolClick();
  _clickDeltaTime = 0;
  Sequence().Append(Scale(GetNode(), _baseScale * 1.2f, 0.2f)).Append(Scale(GetNode(), _baseScale, 0.2f));
}

void UIToolCompleteCheck::SetComplete() {
  touchEnable = false;
  _isComplete = true;
  if (!doneImage) return;
  doneImage->GetNode()->SetActive(true);
  Scale(doneImage->GetNode(), 1.0f, 0.3f).Ease(Ease::OutBack).Delay(0.5f);
}
