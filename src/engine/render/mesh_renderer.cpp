/*
 * Hands a mesh to the draw list without a texture of its own, leaving the pictures to its
 * material.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

Mesh Mesh::Quad(Vec2 size) {
  Mesh quad;
  for (Vec2 corner : kQuadCorners) quad.vertices.push_back({(corner - 0.5f) * size, corner});
  return quad;
}

void MeshRenderer::Draw(DrawList& list) const {
  list.AddTriangles(nullptr, GetNode()->WorldTransform(), mesh.vertices, kWhite, material.get());
}
