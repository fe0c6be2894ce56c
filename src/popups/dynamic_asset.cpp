/*
 * Streams a picture by url through `ResManager` and puts it on the node's image or sprite, or into
 * a material. `LoadSprite` takes a record that is already there or asks for one; both ways end in
 * `Adopt`, which stores the record, shows it and raises `onInited`. Changing the frame name works
 * on the stored record without a load. Removing the picture keeps the record unless disposal is
 * asked for.
 */
#include "popups/dynamic_asset.h"

#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"

COMPONENT(DynamicAsset, Component) {
  wiring.Field("url", &DynamicAsset::_url);
  wiring.Field("frameName", &DynamicAsset::_frameName);
  FIELD(autoLoad, replaceMatTexture, material, nameId, restoreOnDisable, prevTex, textureReadonly);
  FIELD(cacheAsset, autoDisposeAsset, onInited);
  METHOD(SetUrl, SetFrameName, LoadSprite, ShowSprite, RemoveSprite);
}

ResManager::AssetPtr DynamicAsset::CreateAsset(const std::string& url) {
  const auto asset = std::make_shared<ResManager::Asset>();
  asset->url = url;
  // The search begins at index 1 and matches anywhere after that: "ui/a.xml" is a sheet, while a
  // bare ".xml" counts as a single sprite.
  asset->type = url.find(".xml", 1) == std::string::npos ? AssetType::Sprite : AssetType::Sprites;
  return asset;
}

void DynamicAsset::Init(std::vector<Ref<DynamicAsset>> dynamicAssets, Action onInited,
                        Callback<float> onProgress) {
  ResManager::Group group;
  std::set<std::string> urls;
  for (Ref<DynamicAsset> each : dynamicAssets) {
    // Components may share a url; the set lets each url into the group once.
    if (urls.insert(each->_url).second) group.push_back(CreateAsset(each->_url));
  }
  const auto showAll = [dynamicAssets, onInited] {
    for (Ref<DynamicAsset> each : dynamicAssets) {
      // `LoadSprite` looks for an existing record before it asks for a load, so components with
      // the same url can share what the group brought in. The check skips those that are gone by
      // now.
      if (each) each->LoadSprite();
    }
    onInited();
  };
  const auto report = [onProgress](const ResManager::Group&, float share) { onProgress(share); };
  ResManager::Instance()->LoadGroup(group, Unowned(showAll), Unowned(report));
}

Picture DynamicAsset::TransparentSprite() {
  // The weak pointer does not keep the texture alive: calls share it while something else holds
  // it, and after that the next call builds a new one.
  static std::weak_ptr<Texture> shared;
  TexturePtr texture = shared.lock();
  if (!texture) shared = texture = Texture::FromPixels(Pixels(2, 2, {255, 255, 255, 0}));
  return Picture::Of(texture, Vec2(0));
}

void DynamicAsset::SetUrl(std::string url) {
  // `exchange` stores the new url and returns the old one, so setting the same url again loads
  // nothing.
  if (std::exchange(_url, url) != url) LoadSprite();
}

void DynamicAsset::SetFrameName(std::string frameName) {
  if (std::exchange(_frameName, frameName) == frameName) return;
  // `RemoveSprite` leaves `_asset` in place here, so a later name can show a frame without a new
  // load.
  frameName.empty() ? RemoveSprite() : ShowSprite();
}

void DynamicAsset::LoadSprite() {
  if (_url.empty()) return RemoveSprite();
  // This adopts on the spot, so `onInited` may be raised before the call returns; listeners have
  // to be added earlier.
  if (const auto loaded = ResManager::Instance()->GetAsset(_url)) return Adopt(loaded);
  const auto asset = CreateAsset(_url);
  asset->textureReadonly = textureReadonly;
  ResManager::Instance()->LoadAsset(asset, Bind(&DynamicAsset::Adopt));
}

void DynamicAsset::ShowSprite() {
  if (!_asset) return;
  if (!replaceMatTexture) {
    const auto frame = _asset->sprites.find(_frameName);
    // A name that the sheet lacks, or an empty one, falls back to the record's own sprite.
    Display(frame == _asset->sprites.end() ? _asset->sprite : frame->second);
  } else if (material && _asset->texture) {
    material->SetTexture(nameId, _asset->texture);
  }
}

void DynamicAsset::RemoveSprite(bool disposeAsset) {
  if (!replaceMatTexture) Display(m_Image ? TransparentSprite() : Picture());
  RestoreTexture();
  if (disposeAsset && _asset && ResManager::IsInited()) {
    // The exchange empties `_asset` first, so a later `ShowSprite` does nothing, while the
    // temporary keeps the record alive until `DisposeAsset` returns.
    ResManager::Instance()->DisposeAsset(*std::exchange(_asset, {}));
  }
}

void DynamicAsset::OnCreate() {
  m_Image = Sibling<Image>();
  // A picture set beforehand stays until a load replaces it.
  if (m_Image && !m_Image->GetPicture()) m_Image->SetPicture(TransparentSprite());
}

void DynamicAsset::OnStart() {
  if (autoLoad) LoadSprite();
}

void DynamicAsset::OnDestroy() {
  if (!cacheAsset && autoDisposeAsset) RemoveSprite(true);
}

void DynamicAsset::Adopt(ResManager::AssetPtr asset) {
  _asset = asset;
  if (cacheAsset) _asset->cached = true;
  ShowSprite();
  onInited();
}

void DynamicAsset::Display(const Picture& picture) {
  if (m_Image) {
    m_Image->SetPicture(picture);
  } else if (const auto sprite = Sibling<Sprite>()) {
    sprite->picture = picture;
  }
}

void DynamicAsset::RestoreTexture() {
  if (replaceMatTexture && restoreOnDisable && material) material->SetTexture(nameId, prevTex);
}
