#pragma once

#include <vector>

#include "engine/render/draw_state.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/scene/tintable.h"

/// A ribbon through a list of points.
class LineRenderer : public Renderer, public Tintable {
 public:
  std::vector<Vec3> points;  ///< Their z is not used.
  bool worldSpace = true;    ///< Otherwise the points and the width are in the node's own units.
  float width = 0.1f;
  Color color;
  Picture picture;  ///< Stretched along the line, if set.

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

 protected:
  void Draw(DrawList& list) const override;

 private:
  Vertex Edge(std::size_t point, float side) const;
};
