/*
 * Reads preload entries from data and loads each into a sprite map and a texture map. Preload
 * skips what the maps already hold, stores a baked sheet at once, and puts other entries off to
 * the next frame. StoreSheet and StoreStreamed decide which keys are written, and the check for
 * held entries relies on those keys.
 */
#include "shell/assets/preload.h"

#include "engine/core/data.h"
#include "shell/assets/picture_files.h"

namespace {

// A missing key leaves the value as it was, so the defaults of PreloadAsset apply.
template <class T>
void ReadIfGiven(const Data& data, std::string_view key, T& value) {
  if (const Data* member = data.Find(key)) Read(*member, value);
}

void StoreSheet(const std::string& path, SpriteMap& sprites, TextureMap& textures) {
  const std::vector<std::string> names = Picture::Names(path + "/");
  if (names.empty()) return LogError("Pictures not found: " + path);
  for (const std::string& name : names) sprites[name] = Picture::Find(name);
  // The sheet's own path gets the texture of its first sprite. This entry is also what tells
  // Preload that the sheet is already loaded.
  textures[path] = sprites[names.front()].texture;
}

void StoreStreamed(const PreloadAsset& asset, SpriteMap& sprites, TextureMap& textures) {
  Picture picture = LoadStreamedPicture(asset.path);
  if (!picture || asset.type == AssetType::Sprites) return;
  picture.pivot = asset.pivot;
  picture.texture->wrapMode = asset.warpMode;
  textures[asset.path] = picture.texture;
  // A streamed sprite lands in both maps, a plain texture only in the texture map.
  if (asset.type == AssetType::Sprite) sprites[asset.path] = picture;
}

}  // namespace

void Read(const Data& data, PreloadAsset& asset) {
  if (data.IsScalar()) return Read(data, asset.path);
  data.AllowOnly({"path", "folder", "type", "meshType", "pivot", "readable", "cache", "warpMode"});
  Read(data.Require("path"), asset.path);
  ReadIfGiven(data, "folder", asset.folder);
  ReadIfGiven(data, "type", asset.type);
  ReadIfGiven(data, "meshType", asset.meshType);
  ReadIfGiven(data, "pivot", asset.pivot);
  ReadIfGiven(data, "readable", asset.readable);
  ReadIfGiven(data, "cache", asset.cache);
  ReadIfGiven(data, "warpMode", asset.warpMode);
}

// The entry is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
Routine Preload(PreloadAsset asset, SpriteMap& sprites, TextureMap& textures) {
  const bool isSprite = asset.type == AssetType::Sprite;
  const bool isResource = asset.folder == AssetFolder::Resources;
  if (isSprite ? sprites.contains(asset.path) : textures.contains(asset.path)) co_return;
  if (isResource && asset.type == AssetType::Sprites) co_return StoreSheet(asset.path, sprites, textures);

  co_await NextFrame();
  if (!isResource) {
    StoreStreamed(asset, sprites, textures);
  } else if (isSprite) {
    sprites[asset.path] = Picture::Load(asset.path);
  } else {
    textures[asset.path] = Picture::Load(asset.path).texture;
  }
}
