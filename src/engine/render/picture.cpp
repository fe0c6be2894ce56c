/*
 * Builds pictures from the baked index by name or from a texture, and derives their size, bounds
 * and texture coordinates. Load and Read both rest on Find and differ in how they report a missing
 * name. Having no texture is what marks a picture as none.
 */
#include "engine/render/picture.h"

#include "engine/core/data.h"
#include "engine/core/screen.h"
#include "engine/render/picture_index.h"

Picture Picture::Find(std::string_view name) {
  const auto found = PictureIndex().find(name);
  if (found == PictureIndex().end()) return {};
  const PictureEntry& entry = found->second;
  // The index counts the pivot in pixels from the top left, a Picture as a share from the bottom
  // left: in 200 by 100 pixels, 50, 25 becomes 0.25, 0.75.
  const Vec2 pivot(entry.pivot.x / entry.width, 1 - entry.pivot.y / entry.height);
  Picture picture = Of(Texture::Find(name), pivot, kPixelsPerUnit * entry.scale);
  picture.slice = entry.slice;
  return picture;
}

Picture Picture::Load(std::string_view name) {
  Picture picture = Find(name);
  if (!picture) LogError(fmt::format("Picture not found: {}", name));
  return picture;
}

std::vector<std::string> Picture::Names(std::string_view prefix) {
  std::vector<std::string> names;
  const auto& index = PictureIndex();
  // The map is sorted, so names sharing a prefix are neighbours and the first mismatch ends the
  // walk.
  for (auto it = index.lower_bound(prefix); it != index.end() && it->first.starts_with(prefix); ++it) {
    names.push_back(it->first);
  }
  return names;
}

Picture Picture::Of(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
  return texture ? Of(texture, texture->Area(), pivot, pixelsPerUnit) : Picture();
}

Picture Picture::Of(TexturePtr texture, const Rect& rect, Vec2 pivot, float pixelsPerUnit) {
  return texture ? Picture{texture, rect, pivot, pixelsPerUnit, {}, texture->name} : Picture();
}

// Slice and name are left out, so pictures that differ only in these compare equal.
bool Picture::operator==(const Picture& other) const {
  return texture == other.texture && rect == other.rect && pivot == other.pivot &&
         pixelsPerUnit == other.pixelsPerUnit;
}

Vec2 Picture::Size() const { return rect.Size() / pixelsPerUnit; }

Rect Picture::Bounds() const { return Rect::FromCorner(-pivot * Size(), Size()); }

Rect Picture::Uv() const {
  const Vec2 whole = texture ? texture->Size() : Vec2(1);
  return {rect.min / whole, rect.max / whole};
}

void Read(const Data& data, Picture& picture) {
  if (data.IsNull()) return void(picture = {});
  picture = Picture::Find(data.Text());
  if (!picture) data.Fail(fmt::format("there is no picture \"{}\"", data.text));
}

void Read(const Data& data, TexturePtr& texture) { texture = data.As<Picture>().texture; }
