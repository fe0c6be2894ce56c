/*
 * Adds up how many pixels of a rectangle a list of triangles covers. Each triangle is moved into
 * pixel space, then counted whole if its bounds lie inside the rectangle, skipped if they lie
 * apart, and otherwise cut to the rectangle before its area is taken. Triangles that overlap are
 * counted once each, so the sum can exceed the rectangle's own area.
 */
#include "engine/render/gpu_work.h"

namespace {

using Polygon = std::vector<Vec2>;

// The shoelace formula. The sign depends on the winding, so it is dropped; an empty polygon, as
// cutting can leave, gives 0.
double AreaOf(const Polygon& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

/// Keeps the part where `side * (point[axis] - bound)` is not negative.
Polygon Cut(const Polygon& polygon, int axis, float bound, float side) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float inA = side * (a[axis] - bound), inB = side * (b[axis] - bound);
    if (inA >= 0) kept.push_back(a);
    // The edge crosses the bound, so the divisor cannot be zero. With `inA` 3 and `inB` -1, the
    // new corner lies 3/4 of the way to `b`.
    if ((inA < 0) != (inB < 0)) kept.push_back(a + (b - a) * (inA / (inA - inB)));
  }
  return kept;
}

double TriangleCovered(Polygon triangle, const Rect& area) {
  const Rect bounds{glm::min(triangle[0], glm::min(triangle[1], triangle[2])),
                    glm::max(triangle[0], glm::max(triangle[1], triangle[2]))};
  if (bounds.Intersection(area) == bounds) return AreaOf(triangle);
  if (!bounds.Overlaps(area)) return 0;
  for (int axis : {0, 1}) {
    triangle = Cut(Cut(triangle, axis, area.min[axis], 1), axis, area.max[axis], -1);
  }
  return AreaOf(triangle);
}

}  // namespace

double PixelsCovered(std::span<const Vertex> triangles, Vec2 scale, Vec2 offset, const Rect& area) {
  double pixels = 0;
  for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
    Polygon triangle;
    for (std::size_t i = first; i < first + 3; ++i)
      triangle.push_back(triangles[i].position * scale + offset);
    pixels += TriangleCovered(std::move(triangle), area);
  }
  return pixels;
}
