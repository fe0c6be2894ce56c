#pragma once

#include "engine/core/math.h"
#include "engine/scene/argument.h"

/// Implemented by a component that reads the pointer itself, such as a sprite that is touched or dragged. It
/// is how a play script's `ready` and the monkey know what can be pressed. A UI handler needs it only if it
/// has a lock of its own or a trigger point.
class Pressable {
 public:
  /// Whether a press at this world point would be taken now: the component's own press test, with its locks
  /// and the colliders in front. It must change nothing. The caller sees to it that the component is running
  /// and, unless it `PressesThroughUi`, that no other UI covers the point.
  virtual bool TakesPressAt(Vec2 point) const = 0;
  virtual bool PressesThroughUi() const { return false; }

  /// For one that takes presses on behalf of other nodes: the one that a press here would go to.
  virtual NodeRef NodeServedAt(Vec2 /*point*/) const { return {}; }

  /// For something dragged: the node that has to be brought over a target. None means the finger itself.
  virtual NodeRef TriggerPoint() const { return {}; }

 protected:
  ~Pressable() = default;
};
