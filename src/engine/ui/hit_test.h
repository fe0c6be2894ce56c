#pragma once

#include "engine/core/math.h"
#include "engine/scene/argument.h"

/// The node of the frontmost graphic that catches touches at a world point, or none.
NodeRef UiNodeAt(Vec2 point);

/// Implemented by a component that at times lets the pointer through its node and all below it.
class HitFilter {
 public:
  virtual bool CanBeHit() const = 0;

 protected:
  ~HitFilter() = default;
};
