/*
 * Runs a chain: the hover of `dragFrom` over `dragTo` starts the slide, its end starts the fades,
 * and their end raises `OnFinished`. The listener is bound once, at the start, so both references
 * must be set by then.
 */
#include "input/slide_trigger_gesture.h"

#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "input/sprite_drag.h"
#include "input/sprite_drag_hover_listener.h"

constexpr float kSeconds = 0.2f;

COMPONENT(SlideTriggerGesture, Component) {
  FIELD(OnFinished, dragFrom, dragTo);
  METHOD(SetDragEnable);
}

void SlideTriggerGesture::OnStart() {
  dragFrom->AddSpecifiedTarget(dragTo);
  dragFrom->callBack.OnHoverEnterEvent.Add(Bind(&SlideTriggerGesture::Slide));
}

void SlideTriggerGesture::SetDragEnable(bool enable) {
  dragFrom->Sibling<SpriteDrag>()->touchEnable = enable;
}

void SlideTriggerGesture::Slide() {
  // Paused first, or the drag would pull the sprite back to the finger during the move.
  dragFrom->dragger->PauseDragState();
  Move(dragFrom->GetNode(), dragTo->GetNode()->Position(), kSeconds)
      .OnComplete(Bind(&SlideTriggerGesture::FadeBoth));
}

void SlideTriggerGesture::FadeBoth() {
  Fade(dragFrom->GetNode(), 0, kSeconds);
  // Both fades last equally long, so the end of this one stands for both.
  Fade(dragTo->GetNode(), 0, kSeconds).OnComplete(Bind([this] { OnFinished(this); }));
}
