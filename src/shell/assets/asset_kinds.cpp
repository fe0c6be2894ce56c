/*
 * Reads the asset settings from data by name. The tables are the only link between the names and
 * the enumerators, so a new enumerator needs an entry here before data can use it.
 */
#include "shell/assets/asset_kinds.h"

#include "engine/core/data.h"

void Read(const Data& data, AssetType& type) {
  using enum AssetType;
  ReadEnum(data, type, {{"Sprite", Sprite}, {"Texture2D", Texture2D}, {"Sprites", Sprites}});
}

void Read(const Data& data, AssetFolder& folder) {
  using enum AssetFolder;
  ReadEnum(data, folder, {{"StreamingAssets", StreamingAssets}, {"Resources", Resources}});
}

void Read(const Data& data, SpriteMeshType& meshType) {
  ReadEnum(data, meshType, {{"FullRect", SpriteMeshType::FullRect}, {"Tight", SpriteMeshType::Tight}});
}

void Read(const Data& data, WrapMode& wrapMode) {
  ReadEnum(data, wrapMode, {{"Clamp", WrapMode::Clamp}, {"Repeat", WrapMode::Repeat}});
}
