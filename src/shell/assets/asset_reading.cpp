/*
 * Fills an asset record in one of four ways, chosen by its folder and by whether it is a sheet.
 * Baked resources are looked up by name, while streamed files are tried in two variants, reversed
 * and plain, in the order the caller asks for. Failures are only returned, so the caller decides
 * whether to log them.
 */
#include "shell/assets/asset_reading.h"

#include "engine/core/assets.h"
#include "shell/assets/picture_files.h"
#include "shell/assets/texture_atlas.h"

namespace {

using Asset = ResManager::Asset;

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole url comes back.
// "icons/star.png" gives "star.png".
std::string LastPart(const std::string& url) { return url.substr(url.rfind('/') + 1); }

// The suffix is added to the full name: "a/b.png" is looked for as "a/b.png.txt".
Picture FindReversedPicture(const std::string& url) {
  const auto file = ReadFile(AssetPath(url + ".txt"));
  if (!file) return {};
  return Picture::Of(Texture::Decode(ResManager::ReverseBytes({file->begin(), file->end()})));
}

// The second variant is read only if the first gives nothing, so the order also decides which one
// wins when both exist.
Picture FindEitherPicture(const std::string& url, bool reversedFirst) {
  const auto find = [&](bool reversed) {
    return reversed ? FindReversedPicture(url) : FindStreamedPicture(url);
  };
  const Picture first = find(reversedFirst);
  return first ? first : find(!reversedFirst);
}

// A description is never reversed, whichever name it has.
std::optional<std::string> ReadDescription(const std::string& url, bool reversedFirst) {
  const auto read = [&](bool reversed) { return ReadFile(AssetPath(reversed ? url + ".txt" : url)); };
  const auto first = read(reversedFirst);
  return first ? first : read(!reversedFirst);
}

bool Store(Asset& asset, const Picture& picture) {
  asset.texture = picture.texture;
  if (asset.type == AssetType::Sprite) asset.sprite = picture;
  return bool(picture);
}

bool ReadStreamedPicture(Asset& asset, bool reversedFirst) {
  Picture picture = FindEitherPicture(asset.url, reversedFirst);
  if (!picture) return false;
  picture.name = LastPart(asset.url);
  // A baked texture is shared, and keeps the name that its other users know.
  if (picture.texture->name.empty()) picture.texture->name = picture.name;
  // Sprites leave the wrap mode alone; only a Texture2D record sets it.
  if (asset.type == AssetType::Texture2D) picture.texture->wrapMode = asset.warpMode;
  return Store(asset, picture);
}

bool ReadStreamedAtlas(Asset& asset, bool reversedFirst) {
  // "ui/icons.xml" leads to "ui/icons.png". A url without ".xml" fails before any file is read.
  const size_t extension = asset.url.rfind(".xml");
  if (extension == std::string::npos) return false;
  const auto description = ReadDescription(asset.url, reversedFirst);
  asset.texture = FindEitherPicture(asset.url.substr(0, extension) + ".png", reversedFirst).texture;
  const auto sprites = description && asset.texture ? CutAtlas(*description, asset.texture) : std::nullopt;
  if (sprites) asset.sprites = *sprites;
  return sprites.has_value();
}

// Keys are the last part of each name, so "sheet/star" is stored as "star". Only the sprites are
// filled, not the record's texture, and finding none counts as failure.
bool ReadBakedSheet(Asset& asset) {
  for (const std::string& name : Picture::Names(asset.url + "/")) {
    asset.sprites[LastPart(name)] = Picture::Find(name);
  }
  return !asset.sprites.empty();
}

}  // namespace

bool ReadAsset(Asset& asset, bool reversedFirst) {
  const bool isSheet = asset.type == AssetType::Sprites;
  if (asset.path == AssetFolder::Resources) {
    return isSheet ? ReadBakedSheet(asset) : Store(asset, Picture::Find(asset.url));
  }
  return isSheet ? ReadStreamedAtlas(asset, reversedFirst) : ReadStreamedPicture(asset, reversedFirst);
}
