/*
 * Two companions that hook into the events of the drag on their node. One answers the move check
 * and may break the drag off; the other follows the drag's move and end events and clamps the
 * position while it is under way.
 */
#include "input/ugui_drag_limits.h"

#include "engine/scene/wiring.h"
#include "input/ugui_drag.h"

COMPONENT(UGUIDragRestrict, Component) { FIELD(isLimit, autoBack, minPosY); }

void UGUIDragRestrict::OnCreate() {
  drag_ = Sibling<UGUIDrag>();
  if (drag_) drag_->MoveValidCheckEvent.Add(Bind([this] { return AllowsMove(); }));
}

bool UGUIDragRestrict::AllowsMove() {
  // Tests where the node is now, not where the pointer wants it. With a limit of -2, a height of
  // -1.9 passes and exactly -2 is refused.
  if (!isLimit || GetNode()->Position().y > minPosY) return true;
  SetToolEnabled(false);
  if (autoBack) {
    KillTweens(drag_->dragTarget);
    // Added before the way back starts, so that even an immediate end would find it. Without
    // `autoBack`, nothing here switches the tool on again.
    drag_->OnTweenOverActionOnce.Add(Bind([this] { SetToolEnabled(true); }));
    drag_->BackPosition();
  }
  return false;
}

// By message, since tools are built on dragging and not the other way round.
void UGUIDragRestrict::SetToolEnabled(bool enabled) { GetNode()->SendRequired("SetDragEnable", enabled); }

COMPONENT(UGUIDragTool, Component) { FIELD(Dragzone); }

void UGUIDragTool::OnStart() {
  SetDragging(false);
  // The node must have a `UGUIDrag`, as the next lines use it unchecked.
  drag_ = Sibling<UGUIDrag>();
  drag_->OnDragTargetMoveAction.Add(Bind([this] { SetDragging(true); }));
  drag_->OnEndDragAction.Add(Bind([this] { SetDragging(false); }));
}

void UGUIDragTool::SetDragging(bool isDragging) {
  isDragging_ = isDragging;
  Dragzone->SetEnabled(isDragging);
}

void UGUIDragTool::LateUpdate() {
  if (!isDragging_) return;
  const Rect zone = Dragzone->Bounds();
  const Vec2 position = drag_->dragTarget->Position();
  // For a zone from -3 to 3 in x, a target at 3.5 is brought to 3. Inside the zone nothing is
  // written.
  const Vec2 inside = glm::clamp(position, zone.min, zone.max);
  if (inside != position) GetNode()->SetPositionXY(inside);
}
