/*
 * Draws a texture over the node's rectangle.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/wiring.h"

COMPONENT(RawImage, Graphic) {
  wiring.Shorthand("texture");
  wiring.Property("texture", &RawImage::GetTexture, &RawImage::SetTexture);
  FIELD(uv);
}

void RawImage::SetTexture(TexturePtr texture) {
  texture_ = std::move(texture);
  // Counts only the part that shows: a texture of 200 by 100 with half its width in uv gives 100
  // by 100.
  GetRect()->SetNaturalShape(texture_ ? texture_->Size() * uv.Size() : Vec2(0));
}

void RawImage::Draw(DrawList& list, Color tint) const {
  list.AddQuad(texture_, GetNode()->WorldTransform(), GetRect()->LocalRect(), uv, tint, material.get());
}
