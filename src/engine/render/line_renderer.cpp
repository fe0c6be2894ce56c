/*
 * Turns a list of points into a ribbon of quads, one for each pair of neighbouring points. With
 * fewer than two points nothing calls `Edge`, which divides by the last index.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/wiring.h"

COMPONENT(LineRenderer, Renderer) { FIELD(points, worldSpace, width, color, picture); }

void LineRenderer::Draw(DrawList& list) const {
  std::vector<Vertex> triangles;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    for (Vec2 corner : kQuadCorners) triangles.push_back(Edge(corner.x == 0 ? i : i + 1, corner.y));
  }
  list.AddTriangles(picture.texture, worldSpace ? Affine() : GetNode()->WorldTransform(), triangles, color);
}

// Side 0 is on the right of the line and 1 on its left. Neighbouring segments share their corners.
Vertex LineRenderer::Edge(std::size_t point, float side) const {
  const std::size_t last = points.size() - 1;
  // From the point before to the point after, so both segments at a joint get the same slant. An
  // end point uses its own segment.
  const Vec2 along = points[std::min(point + 1, last)] - points[point > 0 ? point - 1 : 0];
  // The least length avoids dividing by zero where points coincide.
  const Vec2 left = Vec2(-along.y, along.x) / std::max(glm::length(along), 1e-6f);
  const Rect uv = picture.Uv();
  return {Vec2(points[point]) + left * width * (side - 0.5f),
          glm::mix(uv.min, uv.max, Vec2(float(point) / last, side))};
}
