#pragma once

#include <vector>

#include "engine/render/draw_state.h"
#include "engine/render/renderer.h"

/// Triangles in a node's own units.
struct Mesh {
  std::vector<Vertex> vertices;  ///< Three a triangle.

  /// A rectangle around the origin that shows a whole texture.
  static Mesh Quad(Vec2 size);
};

/// Draws a mesh with the textures of its material.
class MeshRenderer : public Renderer {
 public:
  Mesh mesh;
  MaterialPtr material;

 protected:
  void Draw(DrawList& list) const override;
};
