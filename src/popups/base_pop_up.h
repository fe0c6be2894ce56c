#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/graphic.h"
#include "shell/assets/preload.h"

class BaseView;
class Image;
class RawImage;
class Sprite;

/// A modal pop-up. It opens by itself: dims the screen, loads its pictures, has its subclass fill the box,
/// and brings the box in. An override of a hook calls the base's.
class BasePopUp : public Component {
 public:
  enum class AnimType { TopToCenter, Scale };

  /// What `preLoadTextures` has loaded.
  SpriteMap loadedSprite;
  TextureMap loadedTexture2D;
  std::vector<PreloadAsset> preLoadTextures;
  /// If set, its own preload has to finish first.
  Ref<BaseView> checkViewLoaded;

  Ref<Graphic> mask;
  Ref<RectTransform> container;
  AnimType animType = AnimType::Scale;
  /// If set, a scaling box flies in from it and back to it.
  NodeRef scaleCenter;
  /// These take no touches until the box is open.
  std::vector<Ref<Graphic>> animDisables;
  Event<> onStartEvent, onShowEvent, onCloseEvent;

  /// Puts any template, pop-up or not, in the middle of the node tagged "Canvas", and gives its component
  /// `T`. A missing template logs an error and gives none.
  template <class T = BasePopUp>
  static Ref<T> Show(std::string_view name, NodeRef scaleCenter = {}) {
    const NodeRef node = Place(name, scaleCenter);
    return node ? node->Get<T>() : nullptr;
  }

  virtual void StartPreLoad();
  /// Takes the box away behind an input blocker, and destroys the pop-up. A second call is ignored.
  virtual void Close();
  bool IsClosing() const { return isClosing_; }

 protected:
  /// The open routine, up to the preload.
  virtual Routine Open();
  /// The pictures are loaded and the box is about to open: fill it here. Raises `onStartEvent`.
  virtual void OnFill() { onStartEvent(); }
  /// The box is open. Skipped once the pop-up is closing.
  virtual void OnShow() { onShowEvent(); }
  /// The box and the mask are gone.
  virtual void OnClose();

  // These fetch a streamed picture and report its texture. After a failure they report none, and the old
  // picture stays.
  static Routine LoadTexture(std::string url, Callback<TexturePtr> callBack);
  static Routine LoadSpriteAndReplace(std::string url, Ref<Sprite> sr, Callback<TexturePtr> callBack = {});
  static Routine LoadSpriteAndReplace(std::string url, Ref<Image> sr, Callback<TexturePtr> callBack = {});
  static Routine LoadSpriteAndReplace(std::string url, Ref<RawImage> sr, Callback<TexturePtr> callBack = {});
  static Routine DelayCallFunc(float delay, Action callBack);

 private:
  static NodeRef Place(std::string_view name, NodeRef scaleCenter);

  void OnStart() final { StartRoutine(Open()); }
  Routine LoadAsset(PreloadAsset asset);
  Routine PreLoadComplete();
  Routine CloseRoutine();
  Routine BringBoxIn();
  Routine TakeBoxOut();
  void LetTouchesIn(bool catches);

  int m_loadIndex = 0;
  int m_loadTotal = 0;
  Vec3 m_ContainerPos{0};
  bool isClosing_ = false;
};

void Read(const Data& data, BasePopUp::AnimType& type);
