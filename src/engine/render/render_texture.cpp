/*
 * Lets a texture be drawn into: Clear and Draw first make it the Gpu's target, and Blit and
 * DrawTexture end in Draw. Corner turns positions with y down into OpenGL's y up.
 */
#include "engine/render/render_texture.h"

#include "engine/render/gpu.h"

RenderTexturePtr RenderTexture::Create(int width, int height) {
  return RenderTexturePtr(new RenderTexture(width, height));
}

void RenderTexture::Resize(int width, int height) {
  Gpu::Free(*this);
  opaque_ = false;
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void RenderTexture::Clear(Color color) {
  // Without an OpenGL texture it counts as clear already, so a transparent clear need not create
  // one.
  if (!id_ && color.a <= 0) return;
  Gpu::Get().TargetTexture(*this, Area());
  Gpu::Get().Clear(color);
}

void RenderTexture::Blit(const TexturePtr& source) {
  // OpenGL leaves it undefined to read a texture while drawing into it.
  if (source.get() == this) return;
  Material copy(Shader::Sprite);
  // One and Zero overwrite the target, alpha included, instead of blending over it.
  copy.SetBlend(BlendFactor::One, BlendFactor::Zero);
  DrawTexture(Area(), source, copy);
}

void RenderTexture::DrawTexture(const Rect& area, const TexturePtr& texture, const Material& material) {
  const Color tint = TintOf(&material);
  std::array<Vertex, kQuadCorners.size()> triangles;
  std::ranges::transform(kQuadCorners, triangles.begin(), [&](Vec2 uv) {
    // Here uv runs upwards and the area downwards, so uv.y = 1 lands on the top edge,
    // `area.min.y`.
    return Corner(area.min + area.Size() * Vec2(uv.x, 1 - uv.y), uv, tint);
  });
  Draw(DrawState::For(texture, &material), triangles);
}

void RenderTexture::Draw(const DrawState& state, std::span<const Vertex> triangles) {
  Gpu::Get().TargetTexture(*this, Area());
  Gpu::Get().Draw(state, triangles);
}

Vertex RenderTexture::Corner(Vec2 point, Vec2 uv, Color color) const {
  return {{point.x, height_ - point.y}, uv, color};
}
