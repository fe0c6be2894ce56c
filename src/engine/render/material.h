#pragma once

#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

/// Every shader honours "_BlendSrc", "_BlendDst", "_Color", "_Alpha", "_Cutoff" (texels with less alpha are
/// left out) and "_MainTex" (used when what is drawn has no picture of its own).
enum class Shader {
  Sprite,
  /// For pens and canvases: the alpha of "_Color" is ignored, and "_MaskTex" is stretched over the shape.
  Paint,
  /// Like `Paint`, but shows "_SourceTex" where "_RenderTex" has been painted.
  Scribble,
  /// Shows only what lies in the world rectangles "_MaskClip" and "_ClipRect2", and under "_MaskTex" laid
  /// over
  /// "_ClipRect". Each is two opposite corners, and clips nothing until it is set.
  Clip,
  /// Like `Clip`, but "_ClipRect" is (x, y, width, height).
  TextureClip,
  /// Turns the hue by "_Hue" degrees and multiplies by "_Saturation" and "_Value".
  Hue,
  /// Swirls by up to "_AngularVelocity" radians as "_Color" fades, and streaks outwards by "_Strength".
  Wave,
};

/// The numbers that "_BlendSrc" and "_BlendDst" hold. Colour reaches the blend already multiplied by its
/// alpha, so as a source factor `SrcAlpha` is the same as `One`.
enum class BlendFactor {
  Zero,
  One,
  DstColor,
  SrcColor,
  OneMinusDstColor,
  SrcAlpha,
  OneMinusSrcColor,
  DstAlpha,
  OneMinusDstAlpha,
  SrcAlphaSaturate,
  OneMinusSrcAlpha,
};

class Material;
/// Materials are shared: a change shows on everything drawn with it.
using MaterialPtr = std::shared_ptr<Material>;

/// A shader and its properties by name.
class Material {
 public:
  explicit Material(Shader shader) : shader(shader) {}
  static MaterialPtr Create(Shader shader) { return std::make_shared<Material>(shader); }
  /// The material that scenes know as "shader/anything", such as "clip/batter". It is made on first use and
  /// lasts while it has a user. None if the name does not begin with a shader.
  static MaterialPtr Named(std::string_view name);

  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, glm::vec4 value);
  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, TexturePtr value);
  /// Sets "_BlendSrc" and "_BlendDst".
  void SetBlend(BlendFactor source, BlendFactor destination);

  bool Has(std::string_view name) const;
  float GetFloat(std::string_view name, float unset = 0) const;
  glm::vec4 GetVector(std::string_view name) const;
  /// White until set.
  Color GetColor(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;

  Shader shader;

 private:
  std::map<std::string, glm::vec4, std::less<>> numbers_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
};

/// As in the name of a material: sprite, paint, scribble, clip, textureClip, hue or wave.
void Read(const Data& data, Shader& shader);
/// By name or by number.
void Read(const Data& data, BlendFactor& factor);
/// A name for `Material::Named`, or a map of `name` and properties: `{name: hue/board, _Hue: 120}`.
void Read(const Data& data, MaterialPtr& material);
