/*
 * Runs a world-space drag as a state machine that `Update` steps once a frame: take a press,
 * begin, follow the pointer, release. `isDown_` and `isDragging_` choose the step, and a
 * successful begin runs on into the first move in the same frame. A tweened way back disables the
 * component until `FinishBack`, which enables it again unless the effect destroys. Sprite sorting
 * is raised in `Begin` and must be undone exactly once, which `raisedSprites_` keeps track of.
 */
#include "input/sprite_drag_base.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "input/input_util.h"

namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kTriggerDepth = 100;

}  // namespace

COMPONENT(SpriteDragBase, DragBase) {
  FIELD(dragRayCastMask, dropRayCastMask, dragCheckUGUI, dragIgnoreTop, dropIgnoreBottom);
  FIELD(dragSortLayerName, dragChangeOrder);
}

void SpriteDragBase::OnStart() {
  DragBase::OnStart();
  if (const auto sprite = dragTarget->GetInChildren<Sprite>()) restingLayer_ = sprite->sortingLayer;
}

void SpriteDragBase::Update() {
  if (!isDown_) return TakePress();
  if (!Input::PointerHeld()) return Release();
  if (!isDragging_) Begin();
  // Asked again because `Begin` can be vetoed or called off and leave no drag to move.
  if (isDragging_ && Follows()) Drag();
}

bool SpriteDragBase::TakesPressAt(Vec2 point) const {
  if (dragCheckUGUI && InputUtil::isOnUI) return false;
  const ColliderHits hits = OverlapPoint(point, {dragRayCastMask});
  // The first hit counts as the top one: hits of {other, own} are refused here, but accepted by
  // the search below.
  if (dragIgnoreTop) return !hits.empty() && IsOwn(hits.front());
  return std::ranges::any_of(hits, [this](Ref<Collider> hit) { return IsOwn(hit); });
}

void SpriteDragBase::TakePress() {
  if (!Input::PointerPressed() || (dragCheckUGUI && InputUtil::CheckMouseOnUI())) return;
  if (!TakesPressAt(ToWorld(Input::PointerPosition()))) return;
  isDown_ = true;
  downTime_ = Clock::RealNow();
  pressPosition_ = Input::PointerPosition();
}

void SpriteDragBase::Begin() {
  canDrag_ = DragValidCheckEvent.Allows();
  if (!canDrag_) return;
  Raise(Moment::PrevBegin);
  if (!isDown_) return;  // A listener has called the drag off.
  isDragging_ = true;
  PickUp(dragChangeScale != 1 ? std::optional(kGrowSeconds) : std::nullopt);
  RaiseSprites();
  // Keeps the target from jumping to the pointer: target at (5, 2) and pointer at (4, 2) give (1,
  // 0), so a pointer at (6, 2) asks for (7, 2).
  grabOffset_ = Vec2(dragTarget->Position()) - ToWorld(Input::PointerPosition());
  Raise(Moment::Begin);
}

void SpriteDragBase::Drag() {
  Follow(ToWorld(Input::PointerPosition()) + (isDragOriginPoint ? dragOffset : grabOffset_));
  if (sendHoverEvent) ReportHover(TellTargetsUnderTrigger(onHoverMethodName));
  Raise(Moment::Drag);
}

void SpriteDragBase::Release() {
  isDown_ = false;
  // A press that never became a drag ends here, without events or messages.
  if (!IsEnabled() || !std::exchange(isDragging_, false)) return;
  PutDown();
  if (releaseAutoBack) {
    BackPosition();
  } else {
    ShiftDepth(-dragOffsetZ);
    LowerSprites();
  }
  if (sendHoverEvent) ReportDrop(TellTargetsUnderTrigger(onDropMethodName));
  Raise(Moment::End);
}

void SpriteDragBase::GoBack(DragBackEffect effect, float during) {
  Raise(Moment::TweenStart);
  // A position tween keeps the sprites raised on their way, and `FinishBack` lowers them.
  if (effect != DragBackEffect::TweenPosition && !Destroys(effect)) LowerSprites();
  if (!IsTweened(effect)) return PlayBackEffect(effect, during, {});
  SetEnabled(false);
  canDrag_ = false;
  // The position is read now, at the start of the way back, and kept for `FinishBack`.
  PlayBackEffect(effect, during,
                 Bind([this, effect, position = BackPose().position] { FinishBack(effect, position); }));
}

void SpriteDragBase::FinishBack(DragBackEffect effect, Vec3 position) {
  if (effect == DragBackEffect::TweenPosition) {
    dragTarget->SetPosition(position);
    LowerSprites();
  }
  if (!Destroys(effect)) {
    SetEnabled(true);
    canDrag_ = true;
  }
  Raise(Moment::TweenBack);
}

ColliderHits SpriteDragBase::TellTargetsUnderTrigger(const std::string& message) const {
  const ColliderHits hits = HitsUnderTrigger({dropRayCastMask, -kTriggerDepth, kTriggerDepth});
  TellTargets(dropIgnoreBottom && !hits.empty() ? ColliderHits{hits.front()} : hits, message);
  // The whole list goes back even if only the first hit was told: for {a, b}, a alone may get the
  // message, but the reports see both.
  return hits;
}

void SpriteDragBase::ReportHover(const ColliderHits& hits) {
  hits.empty() ? GetNode()->Send(onHoverOutMethodName) : GetNode()->Send(onHoverMethodName, hits);
}

void SpriteDragBase::ReportDrop(const ColliderHits& hits) { GetNode()->Send(onDropMethodName, hits); }

void SpriteDragBase::RaiseSprites() {
  LowerSprites();  // A drag that was cut short has left them raised.
  raisedSprites_ = dragTarget->GetAllInChildren<Sprite>();
  for (Ref<Sprite> sprite : raisedSprites_) {
    sprite->sortingLayer = dragSortLayerName.value_or(restingLayer_);
    // Adding keeps the order among the sprites: 1 and 3 with a change of 10 become 11 and 13.
    sprite->sortingOrder += dragChangeOrder;
  }
}

void SpriteDragBase::LowerSprites() {
  // Emptying the list first makes a second call harmless. `dragChangeOrder` must not change while
  // the sprites are raised, or the subtraction does not restore their order.
  for (Ref<Sprite> sprite : std::exchange(raisedSprites_, {})) {
    if (!sprite) continue;
    sprite->sortingLayer = restingLayer_;
    sprite->sortingOrder -= dragChangeOrder;
  }
}
