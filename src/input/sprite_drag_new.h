#pragma once

#include "input/sprite_drag_base.h"

/// A plainer `SpriteDrag`: it cannot be paused or ended by code, is never picked up behind the loading
/// overlay, counts its own collider as something hovered, and says nothing of a drop on nothing.
class SpriteDragNew : public SpriteDragEvents<SpriteDragNew> {
 public:
  bool TakesPressAt(Vec2 point) const override;

 private:
  void ReportDrop(const ColliderHits& hits) override;
};
