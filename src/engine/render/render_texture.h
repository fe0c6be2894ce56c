#pragma once

#include <span>

#include "engine/render/draw_state.h"

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A texture that can be drawn into. It starts clear. Positions are its pixels, from the top left, y down.
/// Every call uses the material as it is at that moment.
class RenderTexture : public Texture {
 public:
  static RenderTexturePtr Create(int width, int height);

  /// Gives it a new size; what it held is lost.
  void Resize(int width, int height);
  void Clear(Color color);
  /// Replaces everything by `source`, stretched to fit.
  void Blit(const TexturePtr& source);
  /// Draws the whole of `texture`, upright, into `area`, whose `min` is its top left corner.
  void DrawTexture(const Rect& area, const TexturePtr& texture, const Material& material);
  /// Draws triangles, three corners each, made with `Corner`.
  void Draw(const DrawState& state, std::span<const Vertex> triangles);
  Vertex Corner(Vec2 point, Vec2 uv, Color color) const;

 private:
  RenderTexture(int width, int height) : Texture(width, height, false) {}
};
