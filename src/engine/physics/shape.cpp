/*
 * Builds areas out of Box2D's convex pieces and tests them against each other. Outlines are first
 * transformed and turned anticlockwise, on which the ear cutting and the edge normals rely. A box
 * then becomes one piece and a polygon one piece per triangle, while a circle is a piece of its
 * own. Pieces hold the transformed coordinates, so the tests run with the identity transform.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_collision.h>

namespace {

// What is smaller gets no piece. For a circle the square of the radius is compared, so the limit
// is a radius of 0.001.
constexpr float kLeastArea = 1e-6f;
const b2Transform kInPlace({0, 0}, b2Rot(0));

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Negative for a clockwise outline.
float SignedArea(std::span<const Vec2> outline) {
  // Adds up a fan of triangles from the first corner. For the unit square, anticlockwise, it adds
  // 1 and 1, which makes an area of 1. With fewer than three corners the result is 0.
  float twice = 0;
  for (size_t i = 2; i < outline.size(); ++i)
    twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  return twice / 2;
}

using Triangle = std::array<Vec2, 3>;

Triangle CornerAt(const std::vector<Vec2>& outline, size_t i) {
  return {outline[(i + outline.size() - 1) % outline.size()], outline[i], outline[(i + 1) % outline.size()]};
}

/// A corner that can be cut off: it points outwards, and no other corner lies in it.
bool IsEar(const Triangle& t, const std::vector<Vec2>& outline) {
  // Corners are left out by value, so a point that repeats one of the triangle's own does not
  // block it. A point on an edge does.
  const auto isInside = [&](Vec2 p) {
    return std::ranges::count(t, p) == 0 && Cross(t[1] - t[0], p - t[0]) >= 0 &&
           Cross(t[2] - t[1], p - t[1]) >= 0 && Cross(t[0] - t[2], p - t[2]) >= 0;
  };
  // An area of 0 is let through, so that a corner on a straight line can be cut off too;
  // `AddConvex` then drops its flat triangle.
  return SignedArea(t) >= 0 && std::ranges::none_of(outline, isInside);
}

// Cuts off ears until fewer than three corners are left, or until a whole round finds none, as can
// happen with an outline that crosses itself.
std::vector<Triangle> Triangulate(std::vector<Vec2> outline) {
  std::vector<Triangle> triangles;
  for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    const Triangle corner = CornerAt(outline, i++);
    if (!IsEar(corner, outline)) continue;
    triangles.push_back(corner);
    // `i` is already one past the corner. If corner 2 was cut, `i` is 3: corner 2 is erased and
    // the search starts again from 0.
    outline.erase(outline.begin() + std::exchange(i, 0) - 1);
  }
  return triangles;
}

bool IsNear(Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; }

}  // namespace

Shape Shape::Circle(Vec2 center, float radius) {
  Shape shape;
  shape.bounds_ = Rect::FromCenter(center, Vec2(2 * radius));
  if (radius * radius < kLeastArea) return shape;
  b2CircleShape& circle = shape.circles_.emplace_back();
  circle.m_p = ToBox2D(center);
  circle.m_radius = radius;
  return shape;
}

Shape Shape::Box(const Rect& box, const Affine& transform) {
  const Vec2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  Shape shape = Outlined(corners, transform);
  shape.AddConvex(shape.outline_);
  return shape;
}

Shape Shape::Polygon(std::span<const Vec2> outline, const Affine& transform) {
  Shape shape = Outlined(outline, transform);
  for (const Triangle& triangle : Triangulate(shape.outline_)) shape.AddConvex(triangle);
  return shape;
}

Shape Shape::Outlined(std::span<const Vec2> outline, const Affine& transform) {
  Shape shape;
  shape.outline_.reserve(outline.size());
  // Starts at a real corner, because a union with a box at the origin would stretch the bounds to
  // there. An empty outline gets the transform's origin.
  shape.bounds_ = Rect::FromCenter(transform.Point(outline.empty() ? Vec2(0) : outline[0]), Vec2(0));
  for (const Vec2 local : outline) {
    const Vec2 point = shape.outline_.emplace_back(transform.Point(local));
    shape.bounds_ = shape.bounds_.Union({point, point});
  }
  // A mirroring transform also reverses the direction, so this has to follow the transform.
  if (SignedArea(shape.outline_) < 0) std::ranges::reverse(shape.outline_);
  return shape;
}

// Filled in by hand: b2PolygonShape::Set aborts on the slivers that a shrinking node passes through.
void Shape::AddConvex(std::span<const Vec2> corners) {
  // Expects anticlockwise corners, as a clockwise outline has a negative area and is dropped here
  // too. What passes has no edge of length 0 to normalize.
  if (SignedArea(corners) < kLeastArea) return;
  b2PolygonShape& polygon = polygons_.emplace_back();
  polygon.m_count = static_cast<int>(corners.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
    polygon.m_vertices[i] = ToBox2D(corners[i]);
    // Points outwards only when the corners run anticlockwise: a bottom edge along (1, 0) gets (0,
    // -1).
    polygon.m_normals[i] = {edge.y, -edge.x};
    // The mean of the corners is the true centroid for triangles and parallelograms, the two forms
    // passed in. Other outlines would need weighting by area.
    polygon.m_centroid += ToBox2D(corners[i] / static_cast<float>(corners.size()));
  }
}

// The pointers lead into this shape's own vectors, so they hold only while it lives and gets no
// further pieces.
std::vector<const b2Shape*> Shape::Pieces() const {
  std::vector<const b2Shape*> pieces;
  for (const b2Shape& circle : circles_) pieces.push_back(&circle);
  for (const b2Shape& polygon : polygons_) pieces.push_back(&polygon);
  return pieces;
}

bool Shape::Overlaps(const Shape& other) const {
  if (!bounds_.Overlaps(other.bounds_)) return false;
  const auto otherPieces = other.Pieces();
  return std::ranges::any_of(Pieces(), [&](const b2Shape* mine) {
    return std::ranges::any_of(otherPieces, [&](const b2Shape* theirs) {
      return b2TestOverlap(mine, 0, theirs, 0, kInPlace, kInPlace);
    });
  });
}

bool Shape::Touches(Vec2 from, Vec2 to) const {
  const b2RayCastInput ray{ToBox2D(from), ToBox2D(to), 1};
  b2RayCastOutput hit;
  const auto isHit = [&](const b2Shape* piece) { return piece->RayCast(&hit, ray, kInPlace, 0); };
  // Box2D's ray cast reports no hit when the ray starts inside a piece, so the start is tested on
  // its own. That also covers a line without length.
  return Contains(from) || (from != to && std::ranges::any_of(Pieces(), isHit));
}

bool Shape::IsLike(const Shape& other) const {
  // The bounds alone tell two circles apart, as their outlines are both empty.
  return IsNear(bounds_.min, other.bounds_.min) && IsNear(bounds_.max, other.bounds_.max) &&
         std::ranges::equal(outline_, other.outline_, IsNear);
}
