#pragma once

#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/scene/tintable.h"

/// Shows a picture with its pivot on the node.
class Sprite : public Renderer, public Tintable {
 public:
  Picture picture;
  Color color;
  bool flipX = false;
  bool flipY = false;
  MaterialPtr material;

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  /// The box around the picture in the node's own units, and the upright box around it in the world.
  Rect LocalBounds() const;
  Rect Bounds() const;

 protected:
  void Draw(DrawList& list) const override;

 private:
  Affine Flip() const;
};
