/*
 * Preloads a page's pictures with one routine per list entry, and calls the completion hook once
 * the last entry has counted itself. The static picture maps are shared by all pages, while the
 * counters belong to one page.
 */
#include "shell/base_page_manager.h"

#include "engine/scene/wiring.h"
#include "popups/dynamic_asset.h"
#include "shell/audio_manager.h"

COMPONENT(BasePageManager, Component) { FIELD(bgMusic, preLoadTextures, dynamicAssets); }

void BasePageManager::StartPreLoad() {
  if (preLoadTextures.empty()) return PreLoadComplete();
  // The total is fixed here, before the first routine starts, so `AddPreloadAssets` has to come
  // earlier.
  m_loadTotal = preLoadTextures.size();
  for (const Asset& asset : preLoadTextures) StartRoutine(LoadAsset(asset));
}

Routine BasePageManager::LoadAsset(Asset asset) {
  SpriteMap& sprites = asset.cache ? cachedSprite : loadedSprite;
  TextureMap& textures = asset.cache ? cachedTexture2D : loadedTexture2D;
  co_await Preload(asset, sprites, textures);
  // Entries may finish in any order, so the count decides: with 3 entries only the routine that
  // raises it to 3 goes on.
  if (++m_loadIndex != m_loadTotal) co_return;
  co_await Seconds(0.1f);
  PreLoadComplete();
}

void BasePageManager::AddPreloadAssets(std::vector<Asset>& assets) {
  assets.insert(assets.end(), preLoadTextures.begin(), preLoadTextures.end());
  preLoadTextures = assets;
}

void BasePageManager::PreLoadComplete() {
  if (bgMusic) AudioManager::Instance()->PlayBgMusic(bgMusic);
}

void BasePageManager::DestroyLoaded() {
  loadedSprite.clear();
  loadedTexture2D.clear();
}

void BasePageManager::DestroyCached() {
  cachedSprite.clear();
  cachedTexture2D.clear();
}
