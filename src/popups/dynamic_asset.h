#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/event.h"
#include "shell/assets/res_manager.h"

class Image;

/// Shows a streamed picture, loaded on demand, on its node's image or sprite, or as a material's texture.
class DynamicAsset : public Component {
 public:
  /// "url" and "frameName" in scenes. Writing these loads nothing: see `SetUrl` and `SetFrameName`.
  std::string _url, _frameName;
  bool autoLoad = false;
  /// Sets the texture `nameId` of `material`, in place of showing a sprite.
  bool replaceMatTexture = false;
  MaterialPtr material;
  std::string nameId = "_MainTex";
  /// Gives the material `prevTex` when this is disabled or its picture removed.
  bool restoreOnDisable = false;
  TexturePtr prevTex;
  bool textureReadonly = true;
  /// Marks the record as cached, so that it outlives the scene.
  bool cacheAsset = false;
  /// Disposes of a record that is not cached when this is destroyed.
  bool autoDisposeAsset = false;
  /// After a load has shown its picture.
  Event<> onInited;

  /// The record for a url; one that names an ".xml" file is a sheet.
  static ResManager::AssetPtr CreateAsset(const std::string& url);
  /// Loads the pictures of all the components as one group, and then shows them.
  static void Init(std::vector<Ref<DynamicAsset>> dynamicAssets, Action onInited = {},
                   Callback<float> onProgress = {});
  static Picture TransparentSprite();

  const std::string& Url() const { return _url; }
  /// A new url is loaded; an empty one removes the picture.
  void SetUrl(std::string url);
  const std::string& FrameName() const { return _frameName; }
  /// Shows another sprite of the loaded sheet; an empty name removes the picture.
  void SetFrameName(std::string frameName);
  ResManager::AssetPtr Asset() const { return _asset; }

  virtual void LoadSprite();
  virtual void ShowSprite();
  virtual void RemoveSprite(bool disposeAsset = false);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override { RestoreTexture(); }
  void OnDestroy() override;

 private:
  void Adopt(ResManager::AssetPtr asset);
  void Display(const Picture& picture);
  void RestoreTexture();

  Ref<Image> m_Image;
  ResManager::AssetPtr _asset;
};
