#pragma once

#include <map>
#include <string>

#include "engine/render/picture.h"
#include "engine/routine/routine.h"
#include "shell/assets/asset_kinds.h"

/// One entry of the preload list of a page, a view or a pop-up. In a scene: a path, or a map of these fields.
struct PreloadAsset {
  std::string path;
  AssetFolder folder = AssetFolder::StreamingAssets;
  AssetType type = AssetType::Sprite;
  SpriteMeshType meshType = SpriteMeshType::FullRect;
  Vec2 pivot{0.5f};                     ///< Of a streamed sprite.
  bool readable = false;                ///< A hint only: every texture can be read back.
  bool cache = false;                   ///< A page keeps it for the whole run.
  WrapMode warpMode = WrapMode::Clamp;  ///< Of a streamed texture.
};

void Read(const Data& data, PreloadAsset& asset);

/// By path; a sprite of a sheet by the sheet's path, "/" and its own name.
using SpriteMap = std::map<std::string, Picture>;
using TextureMap = std::map<std::string, TexturePtr>;

/// Loads one entry into the maps, unless they hold it already. A failure is logged, and the routine ends all
/// the same. The maps must last as long as the component that runs it.
Routine Preload(PreloadAsset asset, SpriteMap& sprites, TextureMap& textures);
