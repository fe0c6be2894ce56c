/*
 * Works in two steps that share `armatures`: `StartSearch` fills the list and `StartSet` gives a
 * loader to each rig in it. The list can also be filled by hand, as the second step does not
 * search.
 */
#include "painting/set_up/image_load_setting.h"

#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "popups/dynamic_asset.h"
#include "shell/utilities/native2d_layer_scaler.h"

COMPONENT(ImageLoadSetting, Component) {
  FIELD(autoLoad, searchArmature, startSet, armatures);
  METHOD(StartSearch, StartSet);
}

namespace {

std::string UrlOf(const Texture& texture) {
  // "fish" in the scene "Pond" gives "Resources/Pond/fish.png", and so does "fish.png".
  const bool hasExtension = texture.name.find(".png") != std::string::npos;
  return fmt::format("Resources/{}/{}{}", CurrentScene(), texture.name, hasExtension ? "" : ".png");
}

}  // namespace

void ImageLoadSetting::StartSearch() {
  searchArmature = false;
  const auto scaler = FindComponent<Native2DLayerScaler>();
  armatures = scaler ? scaler->GetNode()->GetAllInChildren<Rig>() : std::vector<Ref<Rig>>();
}

void ImageLoadSetting::StartSet() {
  if (armatures.empty()) return;
  startSet = false;
  for (Ref<Rig> rig : armatures) GiveLoader(rig->GetNode());
}

void ImageLoadSetting::GiveLoader(NodeRef rig) const {
  std::set<MaterialPtr> materials;
  // The set counts different materials, so many sprites may share one. A sprite without a material
  // adds null, which counts as one more.
  for (Ref<Sprite> sprite : rig->GetAllInChildren<Sprite>(true)) materials.insert(sprite->material);
  if (materials.size() > 1) return Log("动画: " + rig->name + " 的material大于2，跳过，请重新导出动画！");
  const MaterialPtr material = materials.empty() ? nullptr : *materials.begin();
  const TexturePtr texture = material ? material->GetTexture("_MainTex") : nullptr;
  // Leaves before the old loader is touched, so a rig without a texture keeps the one it has.
  if (!texture) return;

  // Replaces the old loader, so that running `StartSet` again does not pile them up.
  if (const auto old = rig->Get<DynamicAsset>()) {
    old->SetEnabled(false);
    Destroy(old);
  }
  const auto loader = rig->Add<DynamicAsset>();
  loader->replaceMatTexture = true;
  loader->material = material;
  loader->_url = UrlOf(*texture);
  loader->autoLoad = autoLoad;
}
