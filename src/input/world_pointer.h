#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

class Camera;

/// The world point at a screen pixel. No camera means the main one.
Vec2 WorldPointAt(Vec2 pixel, Ref<Camera> camera = {});
/// The pointer in the world as the main camera sees it, at the depth of the lens: in front of the scene.
Vec3 PointerAtCamera();

/// The frontmost collider at a world point, or none.
Ref<Collider> NearestColliderAt(Vec2 point, LayerMask layers = {});
