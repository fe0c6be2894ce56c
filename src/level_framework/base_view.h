#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "shell/assets/preload.h"

class Sprite;

/// A view that loads its own pictures before it starts, and keeps them for as long as it lives.
class BaseView : public Component {
 public:
  std::vector<PreloadAsset> preLoadTextures;
  SpriteMap loadedSprite;
  TextureMap loadedTexture2D;
  Event<> OnPreloaded;

  /// Loads the list and raises `OnPreloaded` 0.1 s later; with no list, at once.
  void StartPreLoad();
  void PreLoadComplete();
  bool IsPreloaded() const { return m_IsPreLoaded; }

  /// Runs `callBack` after `delay`, and never in the same frame. Start it on any component.
  static Routine DelayCallBack(float delay, Action callBack = {});

  /// Reports the picture at `url` in the assets, or none.
  static Routine LoadTexture(std::string url, Callback<TexturePtr> callBack = {});
  /// The same, and shows it on `sr`, which keeps its old picture if there is no such one.
  static Routine LoadSpriteAndReplace(std::string url, Ref<Sprite> sr, Callback<TexturePtr> callBack = {});

 private:
  Routine PreloadAll();

  bool m_IsPreLoaded = false;
};
