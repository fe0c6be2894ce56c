#include "input/world_pointer.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"

Vec3 PointerAtCamera() {
  constexpr float kLensDepth = -10;
  return {Camera::Main()->ScreenToWorld(Input::PointerPosition()), kLensDepth};
}

Ref<Collider> NearestColliderAt(Vec2 point, LayerMask layers) {
  const ColliderHits hits = OverlapPoint(point, {layers});
  return hits.empty() ? nullptr : hits.front();
}
