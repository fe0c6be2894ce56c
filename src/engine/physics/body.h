#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

enum class BodyType { Dynamic, Static };

struct Data;
void Read(const Data& data, BodyType& type);

/// Lets a node fall and collide, with the colliders on it and below it. A collider without a body is a wall.
/// The node may be moved, scaled, reparented or carried by its parent at any time, and the body follows.
class Body : public Component {
 public:
  static constexpr float kUsualFriction = 0.4f;

  /// A static body stays where code puts it. Turning static drops its speed.
  BodyType type = BodyType::Dynamic;
  float gravityScale = 1;
  float damping = 0;  ///< Air drag, on moving and on turning.
  float friction = kUsualFriction;
  float bounciness = 0;
  bool fixedRotation = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Pins the `Body` of its node to another, around which it swings. The anchors are read when the two are
/// joined.
class Hinge : public Component {
 public:
  /// With none, it is pinned to the world.
  Ref<Body> connectedBody;
  Vec2 anchor{0};
  /// Local to the connected body, or a world point. When unset: wherever `anchor` is.
  std::optional<Vec2> connectedAnchor;
};

/// The enabled body on the node or its nearest ancestor that has one; none otherwise.
Ref<Body> BodyAbove(NodeRef node);
/// The enabled bodies of active nodes, in the order of enabling.
const std::vector<Ref<Body>>& RunningBodies();
