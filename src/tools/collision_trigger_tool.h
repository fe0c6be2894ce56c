#pragma once

#include "engine/physics/queries.h"
#include "tools/base_tool.h"

class Particles;

/// A tool that has to be brought onto targets, whose colliders are on only while it is dragged. It only tells
/// which one it is over; its listener removes the finished ones. It is done at `targetColliderCount` 0.
class CollisionTriggerTool : public BaseTool {
 public:
  /// At most one hover event a drag.
  bool sendHoverEvtOnce = false;
  std::vector<Ref<Collider>> colliders;
  /// When set, the targets are the colliders on it and below it.
  NodeRef collidersContainer;
  Ref<Particles> dragingParticle;
  Ref<Particles> hoverParticle;

  int targetColliderCount = 0;  ///< Still to be done.
  int totalColliderCount = 0;

  /// At every move of the pointer while the tool is over a remaining target.
  Event<> onHoverCollisionsEvt;
  Event<> onHoverOutCollisionsEvt;
  Event<Ref<CollisionTriggerTool>> OnTargetRemove;

  /// The target it was last over, until that one is removed as the current one.
  Ref<Collider> CurrentCollider() const { return m_currentCollider; }
  const std::vector<Ref<Collider>>& RemainderColliders() const { return m_colliders; }

  /// `indicator` is shown while the tool is dragged.
  void AddCollider(Ref<Collider> col, NodeRef indicator = {});

  // A target's child "Arrow" leaves the hints with it. The callback runs if this was the last target. A
  // collider that is no remaining target is ignored.
  void RemoveCurrentCollider(Action completeCallBack = {}, bool destory = false);
  void RemoveTargetCollider(Ref<Collider> col, Action completeCallBack = {}, bool destory = false);
  void TempRemoveCurrentCollider(Action completeCallBack = {});
  void TempRemoveTargetCollider(Ref<Collider> col, Action completeCallBack = {});
  /// Puts the targets that were removed for the time being back, at the end.
  void ResetTempRemoveTarget();
  /// Keeps the current collider and those removed for the time being.
  void ClearAllTargets();

  void ResetStatus() override;

  // Messages of the drag.
  virtual void OnToolHover(ColliderHits hoverObjs);
  virtual void OnToolHoverOut();

 protected:
  void OnStart() override;
  void OnDragToolBegin(Ref<UGUIDrag> drag, const PointerEvent& event) override;
  void OnDragToolEnd(Ref<UGUIDrag> drag, const std::optional<PointerEvent>& event) override;

 private:
  bool IsTarget(Ref<Collider> col) const;
  NodeRef TakeOut(Ref<Collider> col);
  void EnableTargets(bool enabled);

  std::vector<Ref<Collider>> m_colliders;
  Ref<Collider> m_currentCollider;
  int m_sendCount = 0;
  std::vector<Ref<Collider>> m_TempRemoveColliders;
  std::vector<NodeRef> m_TempRemoveDragTips;
};
