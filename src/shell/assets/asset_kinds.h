#pragma once

#include "engine/render/texture.h"

/// What is made of a file: one sprite of it all, its texture, or every sprite of a sheet.
enum class AssetType { Sprite, Texture2D, Sprites };

/// A resource is a baked picture, known by name. A streamed asset is any file of the assets folder.
enum class AssetFolder { StreamingAssets, Resources };

/// A hint only: the renderer draws every sprite as one quad.
enum class SpriteMeshType { FullRect, Tight };

void Read(const Data& data, AssetType& type);
void Read(const Data& data, AssetFolder& folder);
void Read(const Data& data, SpriteMeshType& meshType);
void Read(const Data& data, WrapMode& wrapMode);
