/*
 * Adds pausing, and releases missed while the pointer is ignored, to the common sprite drag.
 * `Update` notes such a release and makes up for it once touch is back. `PauseDragState` and
 * `ResumeDragState` work as a pair around `isPaused_`, and going back or ending a drag resumes
 * first.
 */
#include "input/sprite_drag.h"

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"

COMPONENT(SpriteDrag, SpriteDragBase) {
  FIELD(moveEnable, touchEnable);
  METHOD(PauseDragState, ResumeDragState);
  // The name is overloaded, so the lambda picks the one without arguments.
  wiring.Method("EndDragAndBackPosition", [](SpriteDrag& drag) { drag.EndDragAndBackPosition(); });
}

void SpriteDrag::OnStart() {
  SpriteDragBase::OnStart();
  spriteRender = dragTarget->GetInChildren<Sprite>();
}

void SpriteDrag::Update() {
  if (!touchEnable || isPaused_) {
    // Once noted, a release stays noted while the press lasts, even if the pointer goes down
    // again.
    missedRelease_ = isDown_ && (missedRelease_ || !Input::PointerHeld());
    return;
  }
  if (std::exchange(missedRelease_, false) && isDown_) Release();
  // Asked again, since the release above may go back with a tween, which disables the component.
  if (IsEnabled()) SpriteDragBase::Update();
}

void SpriteDrag::EndDragAndBackPosition() {
  // Restores `isDragging_` first, so that the release finds a drag to end.
  ResumeDragState();
  Release();
}

void SpriteDrag::EndDragAndBackPosition(Vec3 newPosition) {
  SetCachePosition(newPosition);
  EndDragAndBackPosition();
}

void SpriteDrag::PauseDragState() {
  if (!isDragging_ || isPaused_) return;
  SetEnabled(false);
  SetCanDrag(false);
  isPaused_ = true;
}

void SpriteDrag::ResumeDragState() {
  if (!std::exchange(isPaused_, false)) return;
  SetEnabled(true);
  // Set after enabling, because `OnEnable` drops the press and would clear `isDragging_` again.
  // `isDown_` stays false until the next press.
  isDragging_ = canDrag_ = true;
}

void SpriteDrag::GoBack(DragBackEffect effect, float during) {
  ResumeDragState();
  SpriteDragBase::GoBack(effect, during);
}

void SpriteDrag::Raise(Moment moment) {
  SpriteDragEvents::Raise(moment);
  // The event is emptied before its listeners run, so one that is added meanwhile waits for the
  // next return.
  if (moment == Moment::TweenBack) std::exchange(OnTweenBackActionOnce, {})(this);
}

void SpriteDrag::ReportHover(const ColliderHits& hits) {
  if (hits.size() == 1 && IsOwn(hits.front())) GetNode()->Send(onHoverOutMethodName);
  SpriteDragBase::ReportHover(hits);
}
