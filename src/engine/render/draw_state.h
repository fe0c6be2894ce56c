#pragma once

#include <array>
#include <optional>

#include "engine/render/material.h"

/// A corner of a triangle. Texture coordinates run from (0, 0) at the bottom left.
struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color;
};

/// The unit square as two triangles.
inline constexpr std::array<Vec2, 6> kQuadCorners{{{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}}};

/// `Exact` is for texels that land one to one on pixels, `Shrunk` for pictures drawn at under half their
/// size.
enum class Sampling { Exact, Smooth, Shrunk };

/// All that decides how triangles are drawn. Neighbours in the draw order with equal states make one batch.
struct DrawState {
  TexturePtr texture;
  Sampling sampling = Sampling::Smooth;
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSrcAlpha;
  float cutoff = 0;
  TexturePtr reveal;             ///< Its alpha limits the texture's.
  TexturePtr mask;               ///< Its alpha multiplies the result.
  std::optional<Affine> toMask;  ///< From positions to the mask's coordinates; else it lies like the texture.
  std::optional<Vec3> hueShift;  ///< Turns of hue, and factors for saturation and value.
  std::optional<Vec2> wave;      ///< Radians of swirl in the middle, and the strength of the streaks.
  std::optional<Rect> clip;      ///< In the units of the positions.

  /// What `material` asks for when `texture`, which may be none, is drawn with it.
  static DrawState For(const TexturePtr& texture, const Material* material);

  void ClipTo(const Rect& area);
  /// Blends in the ordinary way and with no effect, so that opaque texels hide what is behind them.
  bool IsPlain() const;
  bool operator==(const DrawState&) const = default;
};

/// The transform that stretches `from` over `to`.
Affine Stretch(const Rect& from, const Rect& to);

/// The colour that `material` multiplies everything by.
Color TintOf(const Material* material);
