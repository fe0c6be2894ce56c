/*
 * Keeps the list of running colliders and turns the fields of each kind into a `Shape`. The shape
 * is worked out anew at every call from the transform given, so a moved node or a changed field
 * needs no notice.
 */
#include "engine/physics/collider.h"

#include "engine/physics/shape.h"
#include "engine/scene/wiring.h"

namespace {

std::vector<Ref<Collider>> running;

}  // namespace

const std::vector<Ref<Collider>>& RunningColliders() { return running; }

void Collider::OnEnable() { running.emplace_back(this); }
void Collider::OnDisable() { std::erase(running, Ref(this)); }

Rect Collider::Bounds() const { return WorldShape().Bounds(); }
bool Collider::Contains(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }
Shape Collider::WorldShape() const { return ShapeUnder(GetNode()->WorldTransform()); }

Shape BoxCollider::ShapeUnder(const Affine& transform) const {
  return Shape::Box(Rect::FromCenter(offset, size), transform);
}

Shape CircleCollider::ShapeUnder(const Affine& transform) const {
  // Under scales of 2 and 3 a radius of 0.5 becomes 1.5. A transform that cannot be inverted gives
  // radius 0, and so a shape without pieces.
  const float scale =
      transform.IsInvertible() ? std::max(glm::length(transform.x), glm::length(transform.y)) : 0;
  return Shape::Circle(transform.Point(offset), radius * scale);
}

Shape PolygonCollider::ShapeUnder(const Affine& transform) const {
  // The offset is applied first, in the node's own space, so it turns and scales with the node.
  return Shape::Polygon(points, transform * Affine{.origin = offset});
}

COMPONENT(Collider, Component) { FIELD(offset, isTrigger, onTriggerEnter, onTriggerStay, onTriggerExit); }

COMPONENT(BoxCollider, Collider) { FIELD(size); }

COMPONENT(CircleCollider, Collider) {
  FIELD(radius);
  wiring.Shorthand("radius");
}

COMPONENT(PolygonCollider, Collider) { FIELD(points); }
