#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Straight alpha. Channels may leave 0..1; they are clamped only when drawn.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

/// The shortest turn from one angle to another, in degrees: -180 to 180.
float DeltaAngle(float from, float to);

struct Rect {
  Vec2 min{0}, max{0};

  static Rect FromCorner(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

/// A 2D transform, given by where it takes the two axes and the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  static Affine FromPose(Vec2 position, float degrees, Vec2 scale);

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  /// The upright box around a transformed box.
  Rect Bounds(const Rect& box) const;
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// False when a scale of 0 has flattened the plane.
  bool IsInvertible() const;
  /// The inverse of a flattened transform takes every point to the origin.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }
  bool operator==(const Affine&) const = default;
};
