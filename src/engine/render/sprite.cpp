/*
 * Draws a picture at its node and measures it, mirrored the same way in both, so that the bounds
 * match what shows.
 */
#include "engine/render/sprite.h"

#include "engine/render/draw_list.h"
#include "engine/scene/wiring.h"

COMPONENT(Sprite, Renderer) {
  FIELD(picture, color, flipX, flipY, material);
  wiring.Property("alpha", &Sprite::Alpha, &Sprite::SetAlpha);
  wiring.Shorthand("picture");
}

Rect Sprite::LocalBounds() const { return Flip().Bounds(picture.Bounds()); }

Rect Sprite::Bounds() const { return GetNode()->WorldTransform().Bounds(LocalBounds()); }

void Sprite::Draw(DrawList& list) const {
  // The flip applies before the node's transform, so it mirrors about the pivot along the node's
  // own axes.
  list.AddPicture(picture, GetNode()->WorldTransform() * Flip(), color, material.get());
}

Affine Sprite::Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }
