#pragma once

#include <string_view>

#include "shell/assets/preload.h"

/// Cuts a texture into the sprites that an XML description lists, each measured from the top left:
///   <TextureAtlas><SubTexture name="icons/star" x="0" y="0" width="32" height="32"/></TextureAtlas>
/// A slash in a name becomes "_". A description that is damaged in any way gives none.
std::optional<SpriteMap> CutAtlas(std::string_view description, const TexturePtr& texture);
