/*
 * Carries the state of nodes into a Box2D world, steps that world and carries the movement back.
 * Each step marks the twins still wanted, drops the rest, and brings pose, shapes and settings up
 * to date before the hinges are joined. After the world's step `MoveNode` writes back to the nodes
 * of dynamic bodies. Twins and joints are found by the id of their component, and each twin
 * remembers the last agreed pose and shapes, so that only real changes touch Box2D.
 */
#include "engine/physics/simulation.h"

#include <box2d/box2d.h>

#include <tuple>

#include "engine/core/clock.h"

namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

std::uint64_t KeyOf(const Component& component) {
  // The generation is part of the key, so a component that takes over a freed index is not
  // mistaken for the earlier one.
  return std::uint64_t{component.Id().index} << 32 | component.Id().generation;
}

Vec3 PoseOf(const Node& node) { return {Vec2(node.Position()), node.Angle()}; }

b2Body* CreateStatic(b2World& world) {
  const b2BodyDef definition;
  return world.CreateBody(&definition);
}

// Under a parent of scale 0 a node cannot move, and would only gather speed.
bool CanFall(const Body& body) {
  const NodeRef parent = body.GetNode()->Parent();
  return body.type == BodyType::Dynamic && (!parent || parent->WorldTransform().IsInvertible());
}

void AddFixtures(b2Body& solid, const Shape& shape, Ref<Body> body) {
  b2FixtureDef fixture;
  fixture.density = 1;
  fixture.friction = body ? body->friction : Body::kUsualFriction;
  fixture.restitution = body ? body->bounciness : 0;
  for (const b2Shape* piece : shape.Pieces()) {
    fixture.shape = piece;
    solid.CreateFixture(&fixture);
  }
}

bool CanJoin(const Hinge& hinge) {
  const Ref<Body>& other = hinge.connectedBody;
  // Tells a reference that was never set from one whose body is gone. The first pins to the world;
  // the second has an id but no body, and the hinge does not join.
  const bool isPinnedToWorld = other.Id() == ObjectId{};
  return hinge.IsRunning() &&
         (isPinnedToWorld || (other && other->IsRunning() && other != hinge.Sibling<Body>()));
}

std::map<std::uint64_t, Ref<Hinge>> JoinableHinges() {
  std::map<std::uint64_t, Ref<Hinge>> hinges;
  // Going through the running bodies leaves out hinges whose own node has none, which `Join` could
  // not attach.
  for (Ref<Body> body : RunningBodies()) {
    for (Ref<Hinge> hinge : body->GetNode()->GetAll<Hinge>()) {
      if (CanJoin(*hinge)) hinges[KeyOf(*hinge)] = hinge;
    }
  }
  return hinges;
}

}  // namespace

bool Simulation::Twin::FollowNode() {
  const Vec3 present = PoseOf(*node);
  // The comparison is exact. A new twin has pose 0 and its solid is made at the origin, so a node
  // that is there needs no move.
  if (std::exchange(pose, present) == present) return false;
  solid->SetTransform(ToBox2D(present), glm::radians(present.z));
  return true;
}

void Simulation::Twin::FollowBody() {
  const auto settings = [this] {
    return std::tuple(solid->GetGravityScale(), solid->GetLinearDamping(), solid->IsFixedRotation());
  };
  const auto before = settings();
  // Type and fixed rotation come before the mass below, because Box2D works the mass out again
  // when either changes.
  solid->SetType(CanFall(*body) ? b2_dynamicBody : b2_staticBody);
  solid->SetGravityScale(body->gravityScale);
  solid->SetLinearDamping(body->damping);
  solid->SetAngularDamping(body->damping);
  solid->SetFixedRotation(body->fixedRotation);
  // A sleeping body would not notice new gravity, damping or rotation settings.
  if (settings() != before) solid->SetAwake(true);
  // Box2D takes the mass from the fixtures, and without one nothing falls.
  const b2MassData unitMass{.mass = 1, .center = {0, 0}, .I = 1};
  if (!solid->GetFixtureList()) solid->SetMassData(&unitMass);
}

bool Simulation::Twin::FollowColliders() {
  // The twin's pose has no scale, so the scale ends up in the shapes. `FollowNode` must have
  // refreshed the pose before this.
  const Affine toTwin = Affine::FromPose(pose, pose.z, Vec2(1)).Inverse();
  std::vector<Shape> present;
  for (Ref<Collider> collider : colliders) {
    present.push_back(collider->ShapeUnder(toTwin * collider->GetNode()->WorldTransform()));
  }
  // In the twin's space the shapes of a falling body stay alike, so its fixtures last. The old
  // shapes are kept when alike, so that a slow change adds up against them until it is big enough
  // to count.
  if (std::ranges::equal(shapes, present, &Shape::IsLike)) return false;
  shapes = std::move(present);
  while (b2Fixture* fixture = solid->GetFixtureList()) solid->DestroyFixture(fixture);
  for (const Shape& shape : shapes) AddFixtures(*solid, shape, body);
  return true;
}

void Simulation::Twin::MoveNode() {
  if (solid->GetType() != b2_dynamicBody) return;
  node->SetPositionXY({solid->GetPosition().x, solid->GetPosition().y});
  if (!body->fixedRotation) node->SetAngle(glm::degrees(solid->GetAngle()));
  // Read back from the node and not from the solid, as setting a pose under a parent may round it.
  // Otherwise the next `FollowNode` could take the difference for a move by code.
  pose = PoseOf(*node);
}

// `ground_` is made in `world_`, so the world has to stay declared before it.
Simulation::Simulation() : world_({0, kGravity}), ground_(CreateStatic(world_)) {}

void Simulation::Step() {
  GatherTwins();
  // Goes before the loop, which would otherwise follow nodes and bodies that may be gone.
  DropUnwantedTwins();
  for (auto& [key, twin] : twins_) {
    const bool moved = twin.FollowNode();
    const bool reshaped = twin.FollowColliders();
    // Comes after the colliders, since whether the unit mass is needed depends on the fixtures.
    if (twin.body) twin.FollowBody();
    if (moved || reshaped) WakeAround(*twin.solid);
  }
  // Joins only now, when the solids stand where their nodes do, because the anchors are turned
  // into the solids' local points.
  FollowHinges();
  world_.Step(Clock::Delta(), kVelocityIterations, kPositionIterations);
  for (Ref<Body> body : RunningBodies()) TwinOf(*body).MoveNode();
}

void Simulation::GatherTwins() {
  for (auto& [key, twin] : twins_) {
    // `TwinOf` sets the mark again for whatever is still running. A collider that has come under a
    // body goes to the body's twin, and its own stays unmarked and is dropped.
    twin.isWanted = false;
    twin.colliders.clear();
  }
  for (Ref<Body> body : RunningBodies()) TwinOf(*body).body = body;
  for (Ref<Collider> collider : RunningColliders()) {
    if (collider->isTrigger) continue;
    const Ref<Body> body = BodyAbove(collider->GetNode());
    (body ? TwinOf(*body) : TwinOf(*collider)).colliders.push_back(collider);
  }
}

Simulation::Twin& Simulation::TwinOf(const Component& component) {
  // References to twins stay valid while others are added, as a `std::map` does not move its
  // entries.
  Twin& twin = twins_[KeyOf(component)];
  if (!twin.solid) twin = {.node = component.GetNode(), .solid = CreateStatic(world_)};
  twin.isWanted = true;
  return twin;
}

void Simulation::WakeAround(b2Body& solid) {
  // Box2D lets a resting body sleep, and only bodies that collide wake it. Code that moves or reshapes a
  // solid moves it past sleepers unseen, so those that it touched or may now touch wake here.
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      fixture->GetBody()->SetAwake(true);
      // Returning true keeps the query going to the next fixture.
      return true;
    }
  } waker;
  solid.SetAwake(true);
  for (b2ContactEdge* contact = solid.GetContactList(); contact; contact = contact->next) {
    contact->other->SetAwake(true);
  }
  for (b2Fixture* fixture = solid.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      world_.QueryAABB(&waker, fixture->GetAABB(child));
    }
  }
}

void Simulation::DropUnwantedTwins() {
  std::erase_if(twins_, [this](const auto& entry) {
    // Destroying a body also destroys its fixtures and joints, so `FollowHinges` later finds no
    // joint on a dropped twin. `ground_` is not among the twins and stays.
    if (!entry.second.isWanted) world_.DestroyBody(entry.second.solid);
    return !entry.second.isWanted;
  });
}

void Simulation::FollowHinges() {
  auto unjoined = JoinableHinges();
  for (b2Joint* next = world_.GetJointList(); next;) {
    // The next joint is fetched first, as this one may be destroyed.
    b2Joint* joint = std::exchange(next, next->GetNext());
    // A joint whose hinge can still be joined stays and takes the hinge off the list. What is left
    // on the list has no joint yet.
    if (unjoined.erase(joint->GetUserData().pointer) == 0) world_.DestroyJoint(joint);
  }
  for (const auto& [key, hinge] : unjoined) Join(*hinge);
}

void Simulation::Join(const Hinge& hinge) {
  const Ref<Body> other = hinge.connectedBody;
  const Vec2 pin = hinge.GetNode()->WorldTransform().Point(hinge.anchor);
  // Pinned to the world, the space is the identity, so a `connectedAnchor` of (2, 3) is the world
  // point (2, 3).
  const Affine otherSpace = other ? other->GetNode()->WorldTransform() : Affine{};
  const Vec2 otherPin = hinge.connectedAnchor ? otherSpace.Point(*hinge.connectedAnchor) : pin;
  b2RevoluteJointDef joint;
  joint.Initialize(TwinOf(*hinge.Sibling<Body>()).solid, other ? TwinOf(*other).solid : ground_,
                   ToBox2D(pin));
  // `Initialize` has set both anchors to `pin`. This puts the other body's anchor where it was
  // asked for, and if the two points lie apart, the joint pulls them together.
  joint.localAnchorB = joint.bodyB->GetLocalPoint(ToBox2D(otherPin));
  joint.userData.pointer = KeyOf(hinge);
  world_.CreateJoint(&joint);
  // Box2D does not wake bodies for a new joint, so a sleeping pair would ignore it.
  joint.bodyA->SetAwake(true);
  joint.bodyB->SetAwake(true);
}
