#pragma once

#include "input/sprite_drag_base.h"

/// Lets the child drag a tool, an ingredient or a sticker. See docs/input.md.
class SpriteDrag : public SpriteDragEvents<SpriteDrag> {
 public:
  bool moveEnable = true;    ///< When false a drag begins and ends, but nothing moves or hovers.
  bool touchEnable = true;   ///< When false the pointer is ignored. A release is made up for afterwards.
  Ref<Sprite> spriteRender;  ///< The first sprite of `dragTarget`, found at the start.
  /// Raised after `OnTweenBackAction`. Each listener runs once.
  Event<Ref<SpriteDrag>> OnTweenBackActionOnce;

  /// The world position and the local scale that it goes back to.
  Vec3 CachePosition() const { return BackPose().position; }
  void SetCachePosition(Vec3 position) { cache_.position = position; }
  Vec2 CacheScale() const { return BackPose().scale; }
  void SetCacheScale(Vec2 scale) { cache_.scale = scale; }

  using DragBase::BackPosition;
  /// A tweened effect disables the component, and enables it when it ends.
  void BackPosition(DragBackEffect effect, float during) { GoBack(effect, during); }
  /// Lets go as if the finger had lifted, also of a paused drag. It goes back only with `releaseAutoBack`.
  void EndDragAndBackPosition();
  void EndDragAndBackPosition(Vec3 newPosition);

  /// Freezes a drag under way.
  void PauseDragState();
  /// The next press carries a paused drag on, without a new begin.
  void ResumeDragState();

  bool TakesPressAt(Vec2 point) const override { return touchEnable && SpriteDragBase::TakesPressAt(point); }

 private:
  void OnStart() override;
  void Update() override;
  void GoBack(DragBackEffect effect, float during) override;
  void Raise(Moment moment) override;
  bool Follows() const override { return moveEnable; }
  void ReportHover(const ColliderHits& hits) override;

  bool isPaused_ = false;
  bool missedRelease_ = false;
};
