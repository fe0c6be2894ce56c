/*
 * Stores each node's local pose and works out the world pose only when it is read. A local setter
 * marks the node and those below it stale. The next read refreshes the parents first, then caches
 * the result, and world setters convert to the parent's space before they use the local ones.
 */
#include "engine/scene/node.h"

namespace {

// A mirrored parent turns its children the other way.
float Handedness(const Node& node) { return node.WorldTransform().Determinant() < 0 ? -1 : 1; }

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  InvalidatePose();
}

void Node::SetLocalAngle(float degrees) {
  angle_ = degrees;
  InvalidatePose();
}

void Node::SetLocalScale(Vec2 scale) {
  scale_ = scale;
  InvalidatePose();
}

Vec3 Node::Position() const {
  UpdatePose();
  return {world_.origin, worldZ_};
}

float Node::Angle() const { return parent_ ? parent_->Angle() + Handedness(*parent_) * angle_ : 0; }

Vec2 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec3 position) {
  const Vec3 local = parent_->ToLocal(position);
  // A parent scaled to zero has no inverse, so x and y stay and only z moves.
  SetLocalPosition(parent_->WorldTransform().IsInvertible() ? local : Vec3(Vec2(position_), local.z));
}

// Under a mirrored parent at 30 degrees, 50 is stored as -20, which `Angle` turns back into 50.
void Node::SetAngle(float degrees) { SetLocalAngle((degrees - parent_->Angle()) * Handedness(*parent_)); }

const Affine& Node::WorldTransform() const {
  UpdatePose();
  return world_;
}

Vec3 Node::ToWorld(Vec3 local) const { return {WorldTransform().Point(local), Position().z + local.z}; }

Vec3 Node::ToLocal(Vec3 world) const {
  return {WorldTransform().Inverse().Point(world), world.z - Position().z};
}

// Below a stale node every node is stale already.
void Node::InvalidatePose() {
  if (std::exchange(poseIsStale_, true)) return;
  for (const auto& child : children_) child->InvalidatePose();
}

void Node::UpdatePose() const {
  // Cleared even without a parent, or the next `InvalidatePose` would stop here and miss the
  // children.
  if (!std::exchange(poseIsStale_, false) || !parent_) return;
  world_ = parent_->WorldTransform() * Affine::FromPose(position_, angle_, scale_);
  // The parent's `worldZ_` is fresh only because `WorldTransform` was called first.
  worldZ_ = parent_->worldZ_ + position_.z;
}
