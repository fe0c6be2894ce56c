#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Shape;

/// A shape in its node's space, which it follows at once. It counts while it is enabled on an active node and
/// no scale of 0 has flattened it. Fields may be changed at any time.
class Collider : public Component {
 public:
  Vec2 offset{0};
  /// Bodies pass through a trigger. Queries find it like any other collider.
  bool isTrigger = false;

  /// Raised on both colliders, with the other, in the fixed step. One of the two must be a trigger, and one
  /// must have a `Body` on its node or above.
  Event<Ref<Collider>> onTriggerEnter, onTriggerStay, onTriggerExit;

  // These two also answer while the collider does not count.
  /// The upright box around it, in the world.
  Rect Bounds() const;
  bool Contains(Vec2 worldPoint) const;

  /// For the engine: the shape under a transform of its node's space.
  virtual Shape ShapeUnder(const Affine& transform) const = 0;
  Shape WorldShape() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1};

  Shape ShapeUnder(const Affine& transform) const override;
};

/// Stays round: the larger of the two scales applies.
class CircleCollider : public Collider {
 public:
  float radius = 0.5f;

  Shape ShapeUnder(const Affine& transform) const override;
};

class PolygonCollider : public Collider {
 public:
  /// An outline that does not cross itself, either way round. It may be concave, like a bowl.
  std::vector<Vec2> points;

  Shape ShapeUnder(const Affine& transform) const override;
};

/// The enabled colliders of active nodes, in the order of enabling.
const std::vector<Ref<Collider>>& RunningColliders();
