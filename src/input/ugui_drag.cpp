/*
 * Runs a drag from press to release. A press or a begin-drag picks the target up and hangs it
 * under the dragging parent; each pointer move then only sets a follow point, and `Update` glides
 * the target there. End-drag and pointer-up share one `Release`, which either leaves the target
 * under its old parent or sends it back. `GoBack` starts the way back and `FinishBack` closes it,
 * and `isGoingBack_` blocks new drags in between.
 */
#include "input/ugui_drag.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/rect_transform.h"

namespace {

constexpr float kGrowSeconds = 0.4f;
constexpr float kArrivedDistance = 0.001f;

}  // namespace

COMPONENT(UGUIDrag, DragBase) {
  FIELD(rayCastMask, raycastDepth, dragingParentNode, dragingParent, dragOnPointerDown);
  METHOD(SetDefaultIndex);
}

UGUIDrag::UGUIDrag() : DragBase(Space::Local) {
  triggerRadius = 1;
  triggerRange = Vec2(1);
}

void UGUIDrag::OnCreate() {
  DragBase::OnCreate();
  RectOf(GetNode());
}

void UGUIDrag::OnStart() {
  DragBase::OnStart();
  // Read before any drag can change the order. Until then the index is empty and `SetDefaultIndex`
  // does nothing.
  defaultIndex_ = dragTarget->SiblingIndex();
  if (!dragingParentNode && !dragingParent.empty()) dragingParentNode = FindNode(dragingParent);
}

void UGUIDrag::SetDefaultIndex() {
  if (dragTarget && defaultIndex_) dragTarget->SetSiblingIndex(*defaultIndex_);
}

// Starts the drag without waiting for the pointer to move. The event is marked as dragging so that
// `OnDrag` sets a follow point at once.
void UGUIDrag::OnPointerDown(PointerEvent& event) {
  if (isGoingBack_ || !dragOnPointerDown) return;
  isPressAllowed_ = DragValidCheckEvent.Allows(event);
  if (!isPressAllowed_) return;
  OnBeginDrag(event);
  event.dragging = true;
  OnDrag(event);
}

void UGUIDrag::OnBeginDrag(PointerEvent& event) {
  if (isGoingBack_) return;
  if (!dragOnPointerDown) isPressAllowed_ = true;
  // After a press has started the drag, the begin-drag event finds `isDown_` set and stops here. A
  // press asks `DragValidCheckEvent` twice, here and in `OnPointerDown`, so a check must bear
  // being asked again.
  if (!IsEnabled() || isDown_ || !canDrag_ || !isPressAllowed_ || !DragValidCheckEvent.Allows(event)) return;
  OnPrevBeginDragAction(this, event);
  isDown_ = true;
  PickUp(dragChangeScale != 0 ? std::optional(kGrowSeconds) : std::nullopt);
  // Keeps the grabbed spot under the pointer: a target at x 3 grabbed at x 2.5 gives 0.5, and the
  // follow point stays that far to the right.
  grabOffset_ = Vec2(dragTarget->Position()) - ToWorld(event.position);
  // Parent and index must be noted before the target is hung elsewhere, since both change then.
  prevParent_ = dragTarget->Parent();
  prevIndex_ = dragTarget->SiblingIndex();
  HangUnderDraggingParent();
  OnBeginDragAction(this, event);
}

void UGUIDrag::OnDrag(PointerEvent& event) {
  if (!IsHeld()) return;
  HangUnderDraggingParent();
  if (event.dragging) {
    // A refused move keeps the last follow point, so the target still glides there, and
    // `OnDragAction` is not raised.
    if (!MoveValidCheckEvent.Allows(event)) return;
    isDragging_ = true;
    const Vec2 offset = (isDragOriginPoint ? Vec2(0) : grabOffset_) + dragOffset / kPixelsPerUnit;
    dragTargetWorldPos = {ToWorld(event.position) + offset, dragTarget->Position().z};
    // With nothing hit, the own node gets the hover-out message, again at each such move.
    if (sendHoverEvent && TellHits(onHoverMethodName).empty()) GetNode()->Send(onHoverOutMethodName);
  }
  OnDragAction(this, event);
}

void UGUIDrag::Update() {
  if (!canDrag_ || !isDragging_) return;
  Follow(dragTargetWorldPos);
  const float distance = glm::distance(Vec2(dragTarget->Position()), Vec2(dragTargetWorldPos));
  // Measured in x and y only; a difference in depth does not count.
  if (distance > kArrivedDistance) OnDragTargetMoveAction(this);
}

void UGUIDrag::Release(std::optional<PointerEvent> event) {
  if (!IsHeld()) return;
  DropPress();
  isPressAllowed_ = false;
  PutDown();
  if (sendHoverEvent) TellHits(onDropMethodName);
  if (releaseAutoBack) return BackPosition();
  ShiftDepth(-dragOffsetZ);
  HangUnder(prevParent_);
  // The index counts among the siblings of the old parent, so the parent has to be restored first.
  dragTarget->SetSiblingIndex(prevIndex_);
  OnEndDragAction(this, event);
}

void UGUIDrag::GoBack(DragBackEffect effect, float during) {
  DropPress();
  // Set before the events, so that a listener that tries to begin a drag is refused.
  isGoingBack_ = true;
  OnTweenStartAction(this);
  OnEndDragAction(this, std::nullopt);
  if (!Destroys(effect)) HangUnder(prevParent_);
  PlayBackEffect(effect, during, Bind([this, effect] { FinishBack(effect); }));
}

void UGUIDrag::FinishBack(DragBackEffect effect) {
  if (prevParent_ && !Destroys(effect)) dragTarget->SetSiblingIndex(prevIndex_);
  OnTweenOverAction(this);
  // The event is emptied before its listeners run, so one that adds itself again waits for the
  // next return.
  std::exchange(OnTweenOverActionOnce, {})(this);
  // After an effect that destroys the target the flag stays set, and no further drag can begin.
  isGoingBack_ = Destroys(effect);
}

ColliderHits UGUIDrag::TellHits(const std::string& message) {
  const ColliderHits hits = HitsUnderTrigger({rayCastMask, -raycastDepth, raycastDepth});
  TellTargets(hits, message);
  if (!hits.empty()) GetNode()->Send(message, hits);
  return hits;
}

// Does nothing for an empty or unchanged parent, which lets `OnDrag` call it at every move.
void UGUIDrag::HangUnder(NodeRef parent) {
  if (parent && parent != dragTarget->Parent()) dragTarget->SetParent(parent);
}

void UGUIDrag::HangUnderDraggingParent() {
  HangUnder(dragingParentNode || dragingParent.empty() ? dragingParentNode : FindNode(dragingParent));
}
