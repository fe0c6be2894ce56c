#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

/// The borders of a picture that keep their size when it is stretched, in its pixels.
struct Slice {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Slice&) const = default;
};

/// What a sprite or a UI image shows: a part of a texture, with a pivot and a size in the world.
/// A cheap value; the default one is none and shows nothing.
struct Picture {
  TexturePtr texture;
  Rect rect;               ///< In the texture's pixels, from its bottom left.
  Vec2 pivot{0.5f, 0.5f};  ///< As a share of `rect`, from its bottom left.
  float pixelsPerUnit = 100;
  Slice slice;
  std::string name;

  /// A baked picture, such as "level1/kneading/dough"; none if there is no such picture.
  static Picture Find(std::string_view name);
  /// The same, but a missing picture is logged as an error.
  static Picture Load(std::string_view name);
  /// The names of the baked pictures that begin with `prefix`, in alphabetical order.
  static std::vector<std::string> Names(std::string_view prefix);
  /// The whole of a texture, and named like it; none for none.
  static Picture Of(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  static Picture Of(TexturePtr texture, const Rect& rect, Vec2 pivot, float pixelsPerUnit = 100);

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Picture& other) const;

  /// In world units; zero for none.
  Vec2 Size() const;
  /// The rectangle it covers around its pivot, in world units.
  Rect Bounds() const;
  /// `rect` in texture coordinates.
  Rect Uv() const;
};

/// The name of a baked picture; `~` for none.
void Read(const Data& data, Picture& picture);
