/*
 * Turns rectangles in node units into world values and writes them to the materials, whose shaders
 * do the clipping. The values sit on the material, so all that is drawn with it shares one
 * rectangle.
 */
#include "painting/sprite_masks.h"

#include "engine/scene/wiring.h"

COMPONENT(RectMask, Component) { FIELD(maskSize, maskMaterials); }

COMPONENT(SpriteMask, RectMask) {
  FIELD(updateAlways);
  METHOD(UpdateClip);
}

COMPONENT(SpriteTextureRectMask, RectMask) {
  FIELD(textureSize, maskTexture, isTextureMask);
  METHOD(Clip);
}

glm::vec4 RectMask::WorldCorners(const Rect& local) const {
  const Affine& toWorld = GetNode()->WorldTransform();
  return {toWorld.Point(local.min), toWorld.Point(local.max)};
}

void RectMask::SetOnMaterials(std::string_view property, glm::vec4 value) const {
  for (const MaterialPtr& material : maskMaterials) {
    if (material) material->SetVector(property, value);
  }
}

void SpriteMask::UpdateClip() { SetOnMaterials("_MaskClip", WorldCorners(maskSize)); }

void SpriteMask::LateUpdate() {
  if (updateAlways) UpdateClip();
}

void SpriteTextureRectMask::Clip() {
  SetOnMaterials("_ClipRect", TextureRect());
  SetOnMaterials("_ClipRect2", WorldCorners(maskSize));
  for (const MaterialPtr& material : maskMaterials) {
    // Without a texture, the material keeps the one it has.
    if (material && maskTexture) material->SetTexture("_MaskTex", maskTexture);
  }
}

glm::vec4 SpriteTextureRectMask::TextureRect() const {
  if (!isTextureMask) return WorldCorners(textureSize);
  // This form is a corner and a size, not two corners. From (-1, -1) to (1, 1), at scale 2 and
  // position (5, 0), it gives (3, -2, 4, 4).
  const Vec2 scale = GetNode()->WorldScale();
  return {textureSize.min * scale + Vec2(GetNode()->Position()), textureSize.Size() * scale};
}
