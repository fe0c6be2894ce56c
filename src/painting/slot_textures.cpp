/*
 * Swaps the texture on a slot's current display by way of the material passed in, which is itself
 * changed and then put on the display. It must not be null.
 */
#include "painting/slot_textures.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"

namespace {

template <class T>
Ref<T> Shown(Ref<Slot> slot) {
  const NodeRef display = slot->Display();
  return display ? display->Get<T>() : nullptr;
}

}  // namespace

Picture SpineUtil::CreateRegion(const TexturePtr& texture) {
  // Set on the texture itself, so it holds wherever else that texture is used.
  texture->wrapMode = WrapMode::Clamp;
  return Picture::Of(texture);
}

void SpineUtil::CreateRegionAttachmentByTexture(Ref<Slot> slot, const TexturePtr& texture,
                                                MaterialPtr material) {
  const auto sprite = Shown<Sprite>(slot);
  if (!sprite || !sprite->picture || !texture) return;
  const Picture old = std::exchange(sprite->picture, CreateRegion(texture));
  sprite->picture.pivot = old.pivot;
  // Makes up for the new picture's size: 100 by 100 in place of 200 by 100 doubles the x scale and
  // leaves y.
  sprite->GetNode()->SetLocalScale(sprite->GetNode()->LocalScale() * old.Size() / sprite->picture.Size());
  material->SetTexture("_MainTex", texture);
  sprite->material = std::move(material);
}

void SpineUtil::CreateMeshAttachmentByTexture(Ref<Slot> slot, const TexturePtr& texture,
                                              MaterialPtr material) {
  const auto mesh = Shown<MeshRenderer>(slot);
  if (!mesh || !texture) return;
  // A mesh has its own shape, so nothing is rescaled here.
  material->SetTexture("_MainTex", CreateRegion(texture).texture);
  mesh->material = std::move(material);
}
