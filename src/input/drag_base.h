#pragma once

#include <optional>
#include <string>

#include "engine/physics/queries.h"
#include "engine/tween/tween.h"

class Camera;

/// The shape in which a drag looks for colliders. A range is a box.
enum class DragTriggerType { Point, Circle, Range };

/// How a dragged thing goes back to where it was picked up. `None` does the same as `Immediately`.
enum class DragBackEffect {
  None,
  Immediately,
  TweenPosition,
  TweenScale,
  ScaleDestroy,
  FadeOutDestroy,
  Destroy
};

void Read(const Data& data, DragTriggerType& type);
void Read(const Data& data, DragBackEffect& effect);

/// What dragging a sprite and dragging UI have in common: the settings, following the finger, looking for
/// colliders under the trigger, and the way back.
class DragBase : public Component {
 public:
  using TriggerType = DragTriggerType;
  using DragBackEffect = ::DragBackEffect;

  NodeRef dragTarget;         ///< What moves; the own node unless set.
  Ref<Camera> rayCastCamera;  ///< The main camera unless set.

  bool isDragOriginPoint = false;  ///< Held by its origin, not where it was grabbed.
  Vec2 dragOffset{0};
  float dragOffsetZ = 0;  ///< This and the next two apply while it is held.
  float dragChangeScale = 1;
  float dragChangeRotate = 0;

  NodeRef triggerPos;  ///< Where it looks for colliders; `dragTarget` unless set.
  TriggerType triggerType = TriggerType::Point;
  float triggerRadius = 0.5f;
  Vec2 triggerRange{0.5f};  ///< Half the size of the box.

  /// Whether to look at all. A collider's node is sent the hover and drop messages with `dragTarget`, and the
  /// own node with the `ColliderHits`.
  bool sendHoverEvent = false;
  std::string onHoverMethodName = "OnHover";
  std::string onHoverOutMethodName = "OnHoverOut";
  std::string onDropMethodName = "OnDrop";

  bool releaseAutoBack = false;
  DragBackEffect backEffect = DragBackEffect::None;
  float backDuring = 0.5f;  ///< Seconds.
  Ease tweenEase = Ease::Linear;

  bool IsDragging() const { return isDown_ && isDragging_; }
  bool CanDrag() const { return canDrag_; }
  /// False also cuts a drag short, without a release, events or going back.
  void SetCanDrag(bool canDrag);
  /// From the trigger to the origin of `dragTarget`, in the world.
  Vec3 OrginToTriggerOffset() const;

  /// Goes back by `backEffect`. Before the first drag, back is where it stands.
  void BackPosition() { GoBack(backEffect, backDuring); }

  // As they were at the start.
  void SetDefaultPosition();
  void SetDefaultRotation();
  void SetDefaultScale();

 protected:
  enum class Space { World, Local };

  /// The pose at the last pick-up. Code may also fill in parts of it.
  struct Cache {
    std::optional<Vec3> position;
    std::optional<Vec2> scale;
    std::optional<float> angle;
  };
  /// The position is in the drag's space; scale and angle are local.
  struct Pose {
    Vec3 position{0};
    Vec2 scale{1};
    float angle = 0;
  };

  explicit DragBase(Space space) : space_(space) {}

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override { DropPress(); }
  void OnDisable() override { DropPress(); }
  void OnFocusChanged(bool hasFocus) override;

  virtual void GoBack(DragBackEffect effect, float during) = 0;
  virtual void Release() = 0;
  void DropPress() { isDown_ = isDragging_ = false; }

  Vec2 ToWorld(Vec2 pixel) const;
  /// Stops the target's tweens, caches its pose and starts it growing, if `growSeconds` is given, and
  /// turning.
  void PickUp(std::optional<float> growSeconds);
  /// One frame's step, which covers a greater share of the way the longer the drag lasts.
  void Follow(Vec2 point);
  /// Stops the target's tweens and lets it return to its cached scale and angle.
  void PutDown();
  void ShiftDepth(float z);

  ColliderHits HitsUnderTrigger(const QueryFilter& filter) const;
  bool IsOwn(Ref<Collider> hit) const { return hit && hit->GetNode() == GetNode(); }
  /// Sends a message to each hit that is not the own node.
  void TellTargets(const ColliderHits& hits, const std::string& message) const;

  /// The cache, with the present pose for what it lacks.
  Pose BackPose() const;
  static bool IsTweened(DragBackEffect effect);
  static bool Destroys(DragBackEffect effect);
  /// Moves, scales or fades the target, and calls `onEnd` when that is over: at once unless it is tweened.
  /// The target of a destroying effect is gone at the end of that frame.
  void PlayBackEffect(DragBackEffect effect, float during, Action onEnd);

  Cache cache_;
  bool isDown_ = false;
  bool isDragging_ = false;
  bool canDrag_ = true;

 private:
  Pose PresentPose() const;
  void Place(Vec3 position);
  void Place(const Pose& pose);
  Tween StartBackTween(DragBackEffect effect, float during);

  Space space_;
  std::optional<Pose> defaultPose_;
  float followShare_ = 0;
  Pose backPose_;
  Tween backTween_;
};
