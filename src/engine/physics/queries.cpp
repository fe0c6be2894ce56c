/*
 * Finds the running colliders that a point, circle, box or line meets. The area queries become a
 * `Shape` and the ray a line test, and `Query` runs either over `RunningColliders` and sorts the
 * hits.
 */
#include "engine/physics/queries.h"

#include "engine/physics/shape.h"

namespace {

bool Passes(const Node& node, const QueryFilter& filter) {
  const float z = node.Position().z;
  return filter.layers.Contains(node.layer) && z >= filter.minZ && z <= filter.maxZ;
}

template <class Test>
ColliderHits Query(const QueryFilter& filter, Test isHit) {
  ColliderHits hits;
  for (Ref<Collider> collider : RunningColliders()) {
    // The filter goes first, which spares building the shape of a collider that is ruled out
    // anyway.
    if (Passes(*collider->GetNode(), filter) && isHit(collider->WorldShape())) hits.push_back(collider);
  }
  // Colliders on one node tie in both values, and the stable sort leaves them in the order of
  // enabling.
  std::ranges::stable_sort(hits, {}, [](Ref<Collider> hit) {
    return std::pair(hit->GetNode()->Position().z, hit->GetNode()->TreeOrder());
  });
  return hits;
}

ColliderHits Overlap(const Shape& area, const QueryFilter& filter) {
  return Query(filter, [&](const Shape& shape) { return shape.Overlaps(area); });
}

}  // namespace

ColliderHits OverlapPoint(Vec2 point, const QueryFilter& filter) {
  return Overlap(Shape::Dot(point), filter);
}

ColliderHits OverlapCircle(Vec2 center, float radius, const QueryFilter& filter) {
  return Overlap(Shape::Circle(center, std::max(radius, Shape::kDotRadius)), filter);
}

ColliderHits OverlapBox(Vec2 center, Vec2 size, float degrees, const QueryFilter& filter) {
  // A negative size counts as positive, and a size of 0 becomes 0.004, since a box without area
  // would have no pieces and hit nothing.
  const Rect box = Rect::FromCenter(Vec2(0), glm::max(glm::abs(size), 2 * Shape::kDotRadius));
  return Overlap(Shape::Box(box, Affine::FromPose(center, degrees, Vec2(1))), filter);
}

ColliderHits Raycast(Vec2 from, Vec2 to, const QueryFilter& filter) {
  return Query(filter, [&](const Shape& shape) { return shape.Touches(from, to); });
}
