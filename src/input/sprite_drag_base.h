#pragma once

#include <optional>
#include <vector>

#include "engine/input/pressable.h"
#include "engine/render/sorting.h"
#include "input/drag_base.h"
#include "input/veto.h"

class Sprite;

/// Dragging in the world, as `SpriteDrag` and `SpriteDragNew` share it. A press on the node's own collider
/// picks `dragTarget` up in the next frame. `dragOffset` is in world units and needs `isDragOriginPoint`.
///
/// `CanDrag` only reports: it is false after a veto and on the way back. Disable the component to lock it.
class SpriteDragBase : public DragBase, public Pressable {
 public:
  LayerMask dragRayCastMask;     ///< The layers that a press can hit.
  LayerMask dropRayCastMask;     ///< The layers that the trigger can hit.
  bool dragCheckUGUI = true;     ///< Leaves a press over the UI alone.
  bool dragIgnoreTop = true;     ///< Leaves a press alone when another collider lies in front.
  bool dropIgnoreBottom = true;  ///< Only the nearest hit hears of a hover or a drop.

  /// The sorting of the target's sprites while it is held. The layer is the first sprite's own unless set.
  std::optional<SortingLayer> dragSortLayerName;
  int dragChangeOrder = 0;

  /// Asked in each frame of a press until it lets the drag begin.
  Veto<> DragValidCheckEvent;

  /// Of the last accepted press: real seconds since the start, and screen pixels.
  double MouseDownTime() const { return downTime_; }
  Vec2 MousePressPosition() const { return pressPosition_; }

  bool TakesPressAt(Vec2 point) const override;
  bool PressesThroughUi() const override { return !dragCheckUGUI; }
  NodeRef TriggerPoint() const override { return triggerPos; }

 protected:
  enum class Moment { PrevBegin, Begin, Drag, End, TweenStart, TweenBack };

  SpriteDragBase() : DragBase(Space::World) {}

  void OnStart() override;
  void Update() override;
  void GoBack(DragBackEffect effect, float during) override;
  void Release() override;

  virtual void Raise(Moment moment) = 0;
  virtual bool Follows() const { return true; }
  /// What the own node is told.
  virtual void ReportHover(const ColliderHits& hits);
  virtual void ReportDrop(const ColliderHits& hits);

 private:
  void TakePress();
  void Begin();
  void Drag();
  void FinishBack(DragBackEffect effect, Vec3 position);
  ColliderHits TellTargetsUnderTrigger(const std::string& message) const;
  void RaiseSprites();
  void LowerSprites();

  double downTime_ = 0;
  Vec2 pressPosition_{0};
  Vec2 grabOffset_{0};
  SortingLayer restingLayer_;
  std::vector<Ref<Sprite>> raisedSprites_;
};

/// The events of a sprite drag, which carry it as its own kind.
template <class Self>
class SpriteDragEvents : public SpriteDragBase {
 public:
  Event<Ref<Self>> OnPrevBeginDragAction;  ///< Before the pose is cached.
  Event<Ref<Self>> OnBeginDragAction;
  Event<Ref<Self>> OnDragAction;        ///< Each frame, after the move and the hover messages.
  Event<Ref<Self>> OnEndDragAction;     ///< After the drop messages.
  Event<Ref<Self>> OnTweenStartAction;  ///< It is about to go back, by any effect.
  Event<Ref<Self>> OnTweenBackAction;   ///< A tweened effect has ended.

 protected:
  void Raise(Moment moment) override {
    Event<Ref<Self>>* const byMoment[] = {&OnPrevBeginDragAction, &OnBeginDragAction,  &OnDragAction,
                                          &OnEndDragAction,       &OnTweenStartAction, &OnTweenBackAction};
    (*byMoment[static_cast<int>(moment)])(static_cast<Self*>(this));
  }
};
