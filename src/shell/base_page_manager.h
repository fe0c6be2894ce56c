#pragma once

#include <any>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "shell/assets/preload.h"

class DynamicAsset;

/// The base of every page: it loads the page's list of pictures, then starts its music.
class BasePageManager : public Component {
 public:
  using Asset = PreloadAsset;
  using AssetPath = AssetFolder;
  using AssetType = ::AssetType;
  using Wrap = WrapMode;

  /// Emptied whenever a page is destroyed.
  static inline SpriteMap loadedSprite;
  static inline TextureMap loadedTexture2D;
  /// Of the entries marked `cache`, kept for the whole run.
  static inline SpriteMap cachedSprite;
  static inline TextureMap cachedTexture2D;
  /// Values that pages leave for one another.
  static inline std::map<std::string, std::any> sharedData;

  AudioClip bgMusic;
  std::vector<Asset> preLoadTextures;
  std::vector<Ref<DynamicAsset>> dynamicAssets;

  /// Once for each page. With an empty list `PreLoadComplete` runs inside this call.
  virtual void StartPreLoad();
  /// Loads one entry and counts it, even if it fails.
  Routine LoadAsset(Asset asset);
  /// Puts `assets` at the front of the list. `assets` becomes that whole list too.
  void AddPreloadAssets(std::vector<Asset>& assets);

  // These let go of the pictures; whatever shows one keeps it.
  static void DestroyLoaded();
  static void DestroyCached();

 protected:
  /// Music that is playing already carries on from the page before.
  virtual void PreLoadComplete();
  virtual void displayPreLoadTextures() {}
  void OnDestroy() override { DestroyLoaded(); }

 private:
  size_t m_loadIndex = 0;
  size_t m_loadTotal = 0;
};
