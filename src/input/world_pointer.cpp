/*
 * Turns screen pixels into world points through a camera, and looks up the collider at such a
 * point.
 */
#include "input/world_pointer.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"

Vec2 WorldPointAt(Vec2 pixel, Ref<Camera> camera) {
  return (camera ? camera : Camera::Main())->ScreenToWorld(pixel);
}

Vec3 PointerAtCamera() {
  constexpr float kLensDepth = -10;
  return {WorldPointAt(Input::PointerPosition()), kLensDepth};
}

Ref<Collider> NearestColliderAt(Vec2 point, LayerMask layers) {
  const ColliderHits hits = OverlapPoint(point, {layers});
  // Relies on the query listing the frontmost hit first.
  return hits.empty() ? nullptr : hits.front();
}
