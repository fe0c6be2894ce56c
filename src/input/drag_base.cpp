/*
 * Holds what drags have in common: lifting the target, moving it after a point, finding what lies
 * under its trigger, and sending it back or destroying it. `PickUp` stores the pose in `cache_`,
 * and `PutDown` and `PlayBackEffect` read it through `BackPose`, so the pick-up has to come first
 * for them to return to the pose from before the drag. Positions are in world or local space as
 * `space_` says, while a pose's scale and angle are local.
 */
#include "input/drag_base.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/alpha_group.h"
#include "input/world_pointer.h"

namespace {

constexpr float kFirstFollowShare = 0.3f;
constexpr float kFollowShareGain = 0.01f;
constexpr float kTurnSeconds = 0.4f;
constexpr float kPutDownSeconds = 0.25f;

}  // namespace

void Read(const Data& data, DragTriggerType& type) {
  using enum DragTriggerType;
  ReadEnum(data, type, {{"Point", Point}, {"Circle", Circle}, {"Range", Range}});
}

void Read(const Data& data, DragBackEffect& effect) {
  using enum DragBackEffect;
  ReadEnum(data, effect,
           {{"None", None},
            {"Immediately", Immediately},
            {"TweenPosition", TweenPosition},
            {"TweenScale", TweenScale},
            {"ScaleDestroy", ScaleDestroy},
            {"FadeOutDestroy", FadeOutDestroy},
            {"Destroy", Destroy}});
}

COMPONENT(DragBase, Component) {
  FIELD(dragTarget, rayCastCamera, isDragOriginPoint, dragOffset, dragOffsetZ, dragChangeScale,
        dragChangeRotate);
  FIELD(triggerPos, triggerType, triggerRadius, triggerRange);
  FIELD(sendHoverEvent, onHoverMethodName, onHoverOutMethodName, onDropMethodName);
  FIELD(releaseAutoBack, backEffect, backDuring, tweenEase);
  wiring.Property("canDrag", &DragBase::CanDrag, &DragBase::SetCanDrag);
  METHOD(SetCanDrag, BackPosition, SetDefaultPosition, SetDefaultRotation, SetDefaultScale);
}

// Not left to the start, which a drag that is still locked has not had.
void DragBase::OnCreate() {
  // The target is settled first because the trigger falls back to it.
  if (!dragTarget) dragTarget = GetNode();
  if (!triggerPos) triggerPos = dragTarget;
}

void DragBase::OnStart() {
  if (!rayCastCamera) rayCastCamera = Camera::Main();
  // Until this pose is taken, the three `SetDefault` methods do nothing.
  defaultPose_ = PresentPose();
}

void DragBase::OnFocusChanged(bool hasFocus) {
  if (!hasFocus && canDrag_ && isDragging_) Release();
}

void DragBase::SetCanDrag(bool canDrag) {
  // Set before the press is dropped, so that code run from there already finds the drag locked.
  canDrag_ = canDrag;
  if (!canDrag) DropPress();
}

// In world space: added to the trigger's position, it gives the target's.
Vec3 DragBase::OrginToTriggerOffset() const { return dragTarget->Position() - triggerPos->Position(); }

void DragBase::SetDefaultPosition() {
  if (dragTarget && defaultPose_) Place(defaultPose_->position);
}

void DragBase::SetDefaultRotation() {
  if (dragTarget && defaultPose_) dragTarget->SetLocalAngle(defaultPose_->angle);
}

void DragBase::SetDefaultScale() {
  if (dragTarget && defaultPose_) dragTarget->SetLocalScale(defaultPose_->scale);
}

Vec2 DragBase::ToWorld(Vec2 pixel) const { return WorldPointAt(pixel, rayCastCamera); }

void DragBase::PickUp(std::optional<float> growSeconds) {
  followShare_ = kFirstFollowShare;
  // Tweens still running would go on writing to the target during the drag.
  KillTweens(dragTarget);
  const Pose pose = PresentPose();
  // Stored before the growth, the turn and the shift in depth below, so that none of them becomes
  // part of the pose to go back to.
  cache_ = {pose.position, pose.scale, pose.angle};
  if (growSeconds) Scale(dragTarget, pose.scale * dragChangeScale, *growSeconds);
  if (dragChangeRotate != 0) RotateLocal(dragTarget, pose.angle + dragChangeRotate, kTurnSeconds);
  ShiftDepth(dragOffsetZ);
}

void DragBase::Follow(Vec2 point) {
  // The share rises from 0.3 by 0.01 a call, so the target trails at first and catches up after
  // about 70 calls. With the point 100 away, the first call moves it 31.
  if (followShare_ < 1) followShare_ += kFollowShareGain;
  dragTarget->SetPositionXY(Lerp(Vec2(dragTarget->Position()), point, followShare_));
}

void DragBase::PutDown() {
  KillTweens(dragTarget);
  // Only scale and angle are brought back here; position and depth stay as they are.
  const Pose pose = BackPose();
  if (dragChangeScale != 0) Scale(dragTarget, pose.scale, kPutDownSeconds);
  if (dragChangeRotate != 0) RotateLocal(dragTarget, pose.angle, kPutDownSeconds);
}

void DragBase::ShiftDepth(float z) {
  // Relative to the present depth, so a second call with the opposite sign undoes it.
  dragTarget->SetLocalPosition(dragTarget->LocalPosition() + Vec3(0, 0, z));
}

ColliderHits DragBase::HitsUnderTrigger(const QueryFilter& filter) const {
  const Vec2 center = triggerPos->Position();
  if (triggerType == TriggerType::Point) return OverlapPoint(center, filter);
  if (triggerType == TriggerType::Circle) return OverlapCircle(center, triggerRadius, filter);
  // The range counts from the centre to each side: 2 by 1 is passed on as a box of 4 by 2, turned
  // with the trigger.
  return OverlapBox(center, 2.0f * triggerRange, triggerPos->Angle(), filter);
}

void DragBase::TellTargets(const ColliderHits& hits, const std::string& message) const {
  for (Ref<Collider> hit : hits) {
    // Tested one by one, since the handler of an earlier message may have destroyed a later hit.
    if (hit && !IsOwn(hit)) hit->GetNode()->Send(message, dragTarget);
  }
}

DragBase::Pose DragBase::PresentPose() const {
  return {space_ == Space::World ? dragTarget->Position() : dragTarget->LocalPosition(),
          dragTarget->LocalScale(), dragTarget->LocalAngle()};
}

DragBase::Pose DragBase::BackPose() const {
  // Half-way through an effect the present pose is nothing to go back to.
  const Pose standing = backTween_.IsPlaying() ? backPose_ : PresentPose();
  // Each part falls back on its own, so a cache that holds only a position still yields a whole
  // pose.
  return {cache_.position.value_or(standing.position), cache_.scale.value_or(standing.scale),
          cache_.angle.value_or(standing.angle)};
}

void DragBase::Place(Vec3 position) {
  space_ == Space::World ? dragTarget->SetPosition(position) : dragTarget->SetLocalPosition(position);
}

void DragBase::Place(const Pose& pose) {
  Place(pose.position);
  dragTarget->SetLocalScale(pose.scale);
  dragTarget->SetLocalAngle(pose.angle);
}

bool DragBase::IsTweened(DragBackEffect effect) {
  // Leans on the order of the enum: the effects that take time must stand together between these
  // two.
  return effect >= DragBackEffect::TweenPosition && effect <= DragBackEffect::FadeOutDestroy;
}

// Whatever stands from `ScaleDestroy` onwards in the enum counts as destroying.
bool DragBase::Destroys(DragBackEffect effect) { return effect >= DragBackEffect::ScaleDestroy; }

void DragBase::PlayBackEffect(DragBackEffect effect, float during, Action onEnd) {
  // While an earlier effect plays, `BackPose` reads the old `backPose_`, so starting another keeps
  // the same goal.
  backPose_ = BackPose();
  // The target is captured by value, so the ending does not reach through this component for it.
  // `onEnd` runs after the call to destroy.
  const Action end = Unowned([effect, onEnd, target = dragTarget] {
    if (Destroys(effect)) Destroy(target);
    onEnd();
  });
  if (IsTweened(effect)) {
    backTween_ = StartBackTween(effect, during).Ease(tweenEase).OnComplete(end);
    return;
  }
  // An effect without a tween is finished before this method returns, `onEnd` included.
  if (!Destroys(effect)) Place(backPose_);
  end();
}

Tween DragBase::StartBackTween(DragBackEffect effect, float during) {
  switch (effect) {
    case DragBackEffect::TweenPosition:
      // These two only accompany the move. The tween returned below is the one whose completion
      // ends the effect, so they share its length and easing.
      RotateLocal(dragTarget, backPose_.angle, during).Ease(tweenEase);
      Scale(dragTarget, backPose_.scale, during).Ease(tweenEase);
      // A sprite keeps its depth, and so stays in front, until it has landed.
      return space_ == Space::World ? Move(dragTarget, Vec2(backPose_.position), during)
                                    : MoveLocal(dragTarget, backPose_.position, during);
    case DragBackEffect::TweenScale:
      // Already at its goal but shrunk to nothing, the target then grows there.
      Place(Pose{backPose_.position, Vec2(0), backPose_.angle});
      return Scale(dragTarget, backPose_.scale, during);
    case DragBackEffect::ScaleDestroy:
      return Scale(dragTarget, 0.0f, during);
    // Only the fade arrives here, because `PlayBackEffect` asks `IsTweened` first.
    default:
      const Ref<AlphaGroup> group = dragTarget->GetOrAdd<AlphaGroup>();
      // Keeps the target from catching touches while it fades.
      group->catchesTouches = false;
      return Fade(Ref<Tintable>(group), 0, during);
  }
}
