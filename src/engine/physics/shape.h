#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <span>
#include <vector>

#include "engine/core/math.h"

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }

/// An area as Box2D's convex pieces. One that has been flattened has no pieces and touches nothing.
class Shape {
 public:
  /// A point has a little width, or one on the seam of two pieces could be rounded out of both.
  static constexpr float kDotRadius = 0.002f;

  static Shape Dot(Vec2 point) { return Circle(point, kDotRadius); }
  static Shape Circle(Vec2 center, float radius);
  static Shape Box(const Rect& box, const Affine& transform);
  static Shape Polygon(std::span<const Vec2> outline, const Affine& transform);

  const Rect& Bounds() const { return bounds_; }
  std::vector<const b2Shape*> Pieces() const;

  bool Contains(Vec2 point) const { return Overlaps(Dot(point)); }
  bool Overlaps(const Shape& other) const;
  bool Touches(Vec2 from, Vec2 to) const;
  /// The same but for rounding.
  bool IsLike(const Shape& other) const;

 private:
  static Shape Outlined(std::span<const Vec2> outline, const Affine& transform);
  void AddConvex(std::span<const Vec2> corners);

  Rect bounds_;
  std::vector<Vec2> outline_;  // Anticlockwise; empty for a circle.
  std::vector<b2CircleShape> circles_;
  std::vector<b2PolygonShape> polygons_;
};
