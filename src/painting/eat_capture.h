#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

class Camera;
class Canvas;
class RawImage;
class RectTransform;

/// "Capture": photographs the finished treat for eating, once, at the end of its first active frame.
/// All fields but the camera are optional.
class Captrue : public Component {
 public:
  Ref<RawImage> pic;           ///< Shows the photo.
  NodeRef eatPic;              ///< Its paint canvas takes the photo as its source. It is left inactive.
  Ref<RectTransform> photoIn;  ///< A frame that grows by the size of the screen.
  Ref<Camera> captruCamers;    ///< The camera whose view is taken.
  Ref<Canvas> canvas;          ///< The photo has its size; the screen's without one.

  /// Takes a new photo for `pic` and `eatPic`.
  Routine ReStart();

 private:
  void OnStart() override;
  void OnDestroy() override;

  Routine TakeFirstPhoto();
  TexturePtr TakePhoto() const;
  void Show(const TexturePtr& photo);
};

// For scenes that have several pictures to eat.
class Captrue2 : public Captrue {};
class Captrue4 : public Captrue {};
class CaptrueFour : public Captrue {};
class CaptrueThree : public Captrue {};
