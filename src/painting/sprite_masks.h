#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Shows only what lies inside a rectangle of the sprites that are drawn with its materials.
class RectMask : public Component {
 public:
  Rect maskSize{Vec2(0), Vec2(1)};  ///< In the node's own units.
  std::vector<MaterialPtr> maskMaterials;

  /// Moves `maskSize` and keeps its size.
  void Slide(Vec2 by) { maskSize = {maskSize.min + by, maskSize.max + by}; }
  void SetCorner(Vec2 corner) { maskSize = Rect::FromCorner(corner, maskSize.Size()); }

 protected:
  /// Where two opposite corners lie in the world, not sorted.
  glm::vec4 WorldCorners(const Rect& local) const;
  void SetOnMaterials(std::string_view property, glm::vec4 value) const;
};

/// For materials of the shader "clip".
class SpriteMask : public RectMask {
 public:
  /// Otherwise a change shows only after `UpdateClip`.
  bool updateAlways = true;

  void UpdateClip();

 private:
  void OnStart() override { UpdateClip(); }
  void LateUpdate() override;
};

/// Also lays a texture over the sprites, and shows them only under its ink.
class SpriteTextureRectMask : public RectMask {
 public:
  Rect textureSize{Vec2(0), Vec2(1)};  ///< Where the texture lies, in the node's own units.
  TexturePtr maskTexture;
  /// For materials of the shader "textureClip", which ignores the node's angle; otherwise "clip".
  bool isTextureMask = false;

  void Clip();

 private:
  void OnStart() override { Clip(); }
  void LateUpdate() override { Clip(); }
  glm::vec4 TextureRect() const;
};
