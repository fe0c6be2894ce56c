#pragma once

#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

/// Which nodes' colliders a query looks at.
struct QueryFilter {
  LayerMask layers;
  float minZ = -std::numeric_limits<float>::infinity();
  float maxZ = std::numeric_limits<float>::infinity();
};

/// By rising z, so the nearest comes first; equals in the order of the tree.
using ColliderHits = std::vector<Ref<Collider>>;

// Queries are in the world, see the poses as they are now, and include triggers.
ColliderHits OverlapPoint(Vec2 point, const QueryFilter& filter = {});
ColliderHits OverlapCircle(Vec2 center, float radius, const QueryFilter& filter = {});
ColliderHits OverlapBox(Vec2 center, Vec2 size, float degrees, const QueryFilter& filter = {});
/// All that a line touches, also those it starts in. With no length it is a point.
ColliderHits Raycast(Vec2 from, Vec2 to, const QueryFilter& filter = {});
