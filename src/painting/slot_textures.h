#pragma once

#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/rig/slot.h"

/// Puts a new texture on the display that a slot is showing, which keeps its size and place.
namespace SpineUtil {

/// The whole of a texture, clamped at its edges.
Picture CreateRegion(const TexturePtr& texture);

// For a display that is a sprite, and for one that is a mesh. With any other, or no texture, they do nothing.
void CreateRegionAttachmentByTexture(Ref<Slot> slot, const TexturePtr& texture, MaterialPtr material);
void CreateMeshAttachmentByTexture(Ref<Slot> slot, const TexturePtr& texture, MaterialPtr material);

}  // namespace SpineUtil
