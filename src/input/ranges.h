#pragma once

// Components that keep their node where it makes sense while they are enabled. Bounds are in the world, and
// a node exactly on one has passed it. They act late in the frame, after whatever moved the node.

#include "engine/scene/component.h"

class SpriteDragHoverListener;

/// Puts its node, each frame, where `Limit` says.
class PositionLimit : public Component {
 protected:
  void LateUpdate() override;
  virtual Vec3 Limit(Vec3 position) = 0;
};

/// A floor.
class RollRange : public PositionLimit {
 public:
  float minY = 0;

 private:
  Vec3 Limit(Vec3 p) override { return {p.x, std::max(p.y, minY), p.z}; }
};

/// A floor.
class CutMangoRange : public PositionLimit {
 public:
  float miny = 0;

 private:
  Vec3 Limit(Vec3 p) override { return {p.x, std::max(p.y, miny), p.z}; }
};

/// A wall on the left.
class MoveXminRange : public PositionLimit {
 public:
  float minX = 0;

 private:
  Vec3 Limit(Vec3 p) override { return {std::max(p.x, minX), p.y, p.z}; }
};

/// A wall on the right.
class MoveXRange : public PositionLimit {
 public:
  float maxX = 0;

 private:
  Vec3 Limit(Vec3 p) override { return {std::min(p.x, maxX), p.y, p.z}; }
};

/// A floor and two walls.
class SpriteDragRang : public PositionLimit {
 public:
  float miny = 0, minx = 0, maxx = 0;

 private:
  Vec3 Limit(Vec3 p) override { return {std::min(std::max(p.x, minx), maxx), std::max(p.y, miny), p.z}; }
};

/// A box.
class MixScoopRange : public PositionLimit {
 public:
  float minx = 0, maxx = 0, miny = 0, maxy = 0;

 private:
  Vec3 Limit(Vec3 p) override { return {glm::clamp(Vec2(p), Vec2(minx, miny), Vec2(maxx, maxy)), p.z}; }
};

/// A level rail at the height of a straw in its cup.
class StrawPosY : public PositionLimit {
  Vec3 Limit(Vec3 p) override { return {p.x, -2.01f, 0}; }
};

/// An upright rail at `rangeX`, from `minHeight` up.
class DrayRange : public PositionLimit {
 public:
  float rangeX = 0;
  float minHeight = 0;
  float maxHeight = 0;  ///< Lifted out of reach at the start, whatever the scene says.
  float rangeY = 0;     ///< Where on the rail the node is.

  /// Puts the node on the rail now.
  void DragRangeLimit() { LateUpdate(); }

 private:
  void OnStart() override { maxHeight = 2048; }
  Vec3 Limit(Vec3 position) override;
};

/// Holds its node at the pointer, above a fixed floor.
class MoudlePos : public PositionLimit {
  Vec3 Limit(Vec3 position) override;
};

/// Destroys its node once that has fallen to `miny`.
class IceBgRange : public Component {
 public:
  float miny = 0;

 private:
  void LateUpdate() override;
};

/// Destroys its node once that has fallen to a fixed floor.
class MakeFruitRange : public Component {
  void LateUpdate() override;
};

/// Sends its `SpriteDrag` back and locks it, with its collider, at or below `ymin`. Above, it keeps both
/// enabled, whatever other code does.
class MoveRang : public Component {
 public:
  float ymin = 0;

 private:
  void LateUpdate() override;
};

/// For scenes to bind.
class MoveLimites : public Component {
 public:
  /// Locks the listener's drag.
  void OutColliLimitMOve(Ref<SpriteDragHoverListener> listener);
};

// Marks for scenes, with no behaviour.
class HandMoveRange : public Component {};
class MoveRange : public Component {};
