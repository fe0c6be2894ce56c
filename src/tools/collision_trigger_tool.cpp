/*
 * Matches what the drag reports under the tool against `m_colliders`, the targets that remain, and
 * raises hover events for them. A drag switches the targets on and its end switches them off.
 * Listeners answer a hover by removing the current collider, for good or for the time being; both
 * ways go through `TakeOut`, which keeps list, count and hints in step.
 */
#include "tools/collision_trigger_tool.h"

#include <algorithm>

#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "input/ugui_drag.h"

COMPONENT(CollisionTriggerTool, BaseTool) {
  FIELD(sendHoverEvtOnce, colliders, collidersContainer, dragingParticle, hoverParticle);
  FIELD(onHoverCollisionsEvt, onHoverOutCollisionsEvt, OnTargetRemove);
  METHOD(OnToolHover, OnToolHoverOut, ResetTempRemoveTarget, ClearAllTargets);
}

void CollisionTriggerTool::OnStart() {
  BaseTool::OnStart();
  if (m_drag) {
    m_drag->sendHoverEvent = true;
    // The drag calls the handlers by these names, so they have to match the methods wired above.
    m_drag->onHoverMethodName = "OnToolHover";
    m_drag->onHoverOutMethodName = "OnToolHoverOut";
  }
  if (collidersContainer) colliders = collidersContainer->GetAllInChildren<Collider>();
  m_colliders = colliders;
  targetColliderCount = totalColliderCount = static_cast<int>(colliders.size());
  EnableTargets(false);
}

void CollisionTriggerTool::AddCollider(Ref<Collider> col, NodeRef indicator) {
  m_colliders.push_back(col);
  colliders = m_colliders;
  ++targetColliderCount;
  ++totalColliderCount;
  if (!indicator) return;
  m_draggingTips.push_back(indicator);
  draggingTips = m_draggingTips;
}

void CollisionTriggerTool::RemoveCurrentCollider(Action completeCallBack, bool destory) {
  if (!m_currentCollider) return;
  RemoveTargetCollider(m_currentCollider, completeCallBack, destory);
  m_currentCollider = {};
}

void CollisionTriggerTool::RemoveTargetCollider(Ref<Collider> col, Action completeCallBack, bool destory) {
  if (!IsTarget(col)) return;
  TakeOut(col);
  // Comes after `TakeOut`, which still searches the node for its arrow.
  if (destory) Destroy(col->GetNode());
  if (targetColliderCount == 0) completeCallBack();
}

void CollisionTriggerTool::TempRemoveCurrentCollider(Action completeCallBack) {
  if (!m_currentCollider) return;
  TempRemoveTargetCollider(m_currentCollider, completeCallBack);
  m_currentCollider = {};
}

void CollisionTriggerTool::TempRemoveTargetCollider(Ref<Collider> col, Action completeCallBack) {
  if (!IsTarget(col)) return;
  m_TempRemoveColliders.push_back(col);
  if (const NodeRef arrow = TakeOut(col)) m_TempRemoveDragTips.push_back(arrow);
  if (targetColliderCount == 0) completeCallBack();
}

bool CollisionTriggerTool::IsTarget(Ref<Collider> col) const {
  return col && std::ranges::count(m_colliders, col) > 0;
}

// Gives the target's arrow, if it has one.
NodeRef CollisionTriggerTool::TakeOut(Ref<Collider> col) {
  // Callers check `IsTarget` first: for an absent collider `find` gives the end iterator, which
  // must not be erased.
  m_colliders.erase(std::ranges::find(m_colliders, col));
  --targetColliderCount;
  // Listeners already see the lowered count, but the arrow is still among the hints, and the
  // completion callback has not run yet.
  OnTargetRemove(this);
  const NodeRef arrow = col->GetNode()->Find("Arrow");
  std::erase(m_draggingTips, arrow);
  return arrow;
}

void CollisionTriggerTool::ResetTempRemoveTarget() {
  std::ranges::copy(std::exchange(m_TempRemoveColliders, {}), std::back_inserter(m_colliders));
  std::ranges::copy(std::exchange(m_TempRemoveDragTips, {}), std::back_inserter(m_draggingTips));
  // Counted from the list: one target left and two put back give 3. The total is not touched, as a
  // removal does not lower it.
  targetColliderCount = static_cast<int>(m_colliders.size());
}

void CollisionTriggerTool::ClearAllTargets() {
  colliders.clear();
  m_colliders.clear();
  m_draggingTips.clear();
  targetColliderCount = totalColliderCount = 0;
}

void CollisionTriggerTool::ResetStatus() {
  // `keepStatus` spares only the colliders; the hover count starts again either way.
  if (!keepStatus) EnableTargets(false);
  m_sendCount = 0;
}

void CollisionTriggerTool::EnableTargets(bool enabled) {
  for (Ref<Collider> target : m_colliders) {
    if (target) target->SetEnabled(enabled);
  }
}

void CollisionTriggerTool::OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event) {
  BaseTool::OnDragToolBegin(drag, event);
  EnableTargets(true);
  if (dragingParticle) dragingParticle->Play();
  m_sendCount = 0;
}

void CollisionTriggerTool::OnToolHover(ColliderHits hoverObjs) {
  if (sendHoverEvtOnce && m_sendCount > 0) return;
  // The order of the hits decides, not that of the targets: hits A, B, C with C and B remaining
  // give B.
  const auto target = std::ranges::find_first_of(hoverObjs, m_colliders);
  if (target == hoverObjs.end()) return;
  m_currentCollider = *target;
  // Hovers repeat as the pointer moves, so an effect that is playing is not restarted.
  if (hoverParticle && !hoverParticle->IsPlaying()) hoverParticle->Play();
  ++m_sendCount;
  onHoverCollisionsEvt();
}

void CollisionTriggerTool::OnToolHoverOut() {
  onHoverOutCollisionsEvt();
  if (hoverParticle) hoverParticle->Stop();
}

void CollisionTriggerTool::OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) {
  // The base class raises `onToolEnd` in here, so its listeners run while the targets are still
  // switched on.
  BaseTool::OnDragToolEnd(drag, event);
  EnableTargets(false);
  if (dragingParticle) dragingParticle->Stop();
  if (hoverParticle) hoverParticle->Stop();
}
