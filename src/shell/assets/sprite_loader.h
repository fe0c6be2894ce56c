#pragma once

#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

class Image;

/// Loads one picture by path, as a sprite pivoted at its centre. The caller starts the routines; a resource
/// arrives at once and a streamed file a frame later. A failure is logged and leaves the old picture showing.
namespace SpriteLoader {

enum class ResourceType { Resources, StreamingAssets };

/// From the resources; none when missing.
Picture LoadSprite(std::string_view url);

/// Onto the node's sprite, if it has one.
Routine LoadTexture(ResourceType type, std::string url, NodeRef node, Action callBack = {});
Routine LoadTexture(ResourceType type, std::string url, Ref<Image> image, Action callBack = {});
/// Calls back with none after a failure.
Routine LoadTexture(ResourceType type, std::string url, Callback<Picture> callBack);
/// Calls back with none for a missing file, and not at all for a missing resource.
Routine LoadTexture(ResourceType type, std::string url, Callback<TexturePtr> callBack);

}  // namespace SpriteLoader
