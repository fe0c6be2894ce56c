#pragma once

#include <box2d/b2_world.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape.h"

/// A Box2D world that mirrors the running bodies, solid colliders and hinges. The nodes are the truth: each
/// step first takes over whatever code has done to them.
class Simulation {
 public:
  Simulation();

  void Step();

 private:
  /// Stands in Box2D for a `Body`, or for a collider that has none.
  struct Twin {
    NodeRef node;
    Ref<Body> body;
    b2Body* solid = nullptr;
    std::vector<Ref<Collider>> colliders;
    std::vector<Shape> shapes;  ///< What the fixtures were made from.
    Vec3 pose{0};               ///< x, y and angle, when node and twin last agreed.
    bool isWanted = false;

    /// Each says whether the twin was moved or reshaped.
    bool FollowNode();
    void FollowBody();
    bool FollowColliders();
    void MoveNode();
  };

  void GatherTwins();
  Twin& TwinOf(const Component& component);
  void WakeAround(b2Body& solid);
  void DropUnwantedTwins();
  void FollowHinges();
  void Join(const Hinge& hinge);

  b2World world_;
  b2Body* ground_;
  std::map<std::uint64_t, Twin> twins_;
};
