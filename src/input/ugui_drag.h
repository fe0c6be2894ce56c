#pragma once

#include <optional>
#include <string>

#include "engine/input/pressable.h"
#include "engine/ui/pointer_event.h"
#include "input/drag_base.h"
#include "input/veto.h"

/// Lets the child drag a UI element, such as the icon of a tool bar. While it is held it hangs under the
/// dragging parent, in front of its bar. It looks for colliders whenever the pointer moves, and glides after
/// it in every frame. `dragOffset` is in canvas units. `SetCanDrag(false)` locks it.
class UGUIDrag : public DragBase,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public DragHandler,
                 public Pressable {
 public:
  UGUIDrag();

  LayerMask rayCastMask{1};  ///< The layers that the trigger can hit: "Default" unless set.
  float raycastDepth = 100;  ///< How far in z, either way.
  NodeRef dragingParentNode;
  std::string dragingParent = "Canvas";  ///< The name to look for when no node is set.
  bool dragOnPointerDown = true;         ///< Otherwise the drag begins once the pointer has moved a little.

  Event<Ref<UGUIDrag>, PointerEvent> OnPrevBeginDragAction;  ///< Before the pose is cached.
  Event<Ref<UGUIDrag>, PointerEvent> OnBeginDragAction;
  Event<Ref<UGUIDrag>, PointerEvent> OnDragAction;  ///< The pointer has moved; after the hover messages.
  Event<Ref<UGUIDrag>> OnDragTargetMoveAction;      ///< Each frame that leaves it short of the follow point.
  /// With the pointer when it is left where it was dropped; without whenever it starts to go back.
  Event<Ref<UGUIDrag>, std::optional<PointerEvent>> OnEndDragAction;
  Event<Ref<UGUIDrag>> OnTweenStartAction;        ///< It is about to go back, by any effect.
  Event<Ref<UGUIDrag>> OnTweenOverAction;         ///< It has gone back, by any effect.
  Event<Ref<UGUIDrag>> OnTweenOverActionOnce;     ///< Straight afterwards. Each listener runs once.
  Veto<const PointerEvent&> DragValidCheckEvent;  ///< Of the start.
  Veto<const PointerEvent&> MoveValidCheckEvent;  ///< Of each move.

  /// The world point that it glides towards.
  Vec3 dragTargetWorldPos{0};

  /// The parent before the present or the last drag.
  NodeRef PrevParent() const { return prevParent_; }

  using DragBase::BackPosition;
  /// No drag begins until it is back.
  void BackPosition(DragBackEffect effect, float during) { GoBack(effect, during); }
  /// The place among its siblings that it had at the start.
  void SetDefaultIndex();

  void OnPointerDown(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override { Release(event); }
  void OnPointerUp(PointerEvent& event) override { Release(event); }

  bool TakesPressAt(Vec2) const override { return canDrag_ && !isGoingBack_; }
  NodeRef TriggerPoint() const override { return triggerPos; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void GoBack(DragBackEffect effect, float during) override;
  void Release() override { Release(std::nullopt); }

  bool IsHeld() const { return IsEnabled() && canDrag_ && isDown_; }
  void Release(std::optional<PointerEvent> event);
  void FinishBack(DragBackEffect effect);
  ColliderHits TellHits(const std::string& message);
  void HangUnder(NodeRef parent);
  void HangUnderDraggingParent();

  NodeRef prevParent_;
  int prevIndex_ = 0;
  std::optional<int> defaultIndex_;
  Vec2 grabOffset_{0};
  bool isPressAllowed_ = false;
  bool isGoingBack_ = false;
};
