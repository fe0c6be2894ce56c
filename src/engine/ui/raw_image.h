#pragma once

#include "engine/ui/graphic.h"

/// A bare texture, such as a photo, stretched over the rectangle. With no texture, plain colour.
class RawImage : public Graphic {
 public:
  /// The part of the texture that shows.
  Rect uv{Vec2(0), Vec2(1)};

  const TexturePtr& GetTexture() const { return texture_; }
  /// A rectangle that was never given a size takes the texture's.
  void SetTexture(TexturePtr texture);
  void SetNativeSize() { GetRect()->UseNaturalSize(); }

  void Draw(DrawList& list, Color tint) const override;

 protected:
  void OnCreate() override { SetTexture(texture_); }

 private:
  TexturePtr texture_;
};
