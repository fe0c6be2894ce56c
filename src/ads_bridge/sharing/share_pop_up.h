#pragma once

#include <future>
#include <string>

#include "ads_bridge/sharing/photo_sharing.h"
#include "engine/render/render_texture.h"

class Image;
class RawImage;
class RectTransform;

/// Photographs the screen without its UI as it opens, shows the photo, and offers to save or send it. An
/// active node tagged "CameraZone" narrows the photo: its two children mark the top left and bottom right
/// corners.
class SharePopUp : public Component, public PhotoSharing {
 public:
  SharePopUp() : PhotoSharing(static_cast<Component&>(*this)) {}

  /// The buttons that come in one by one, each by its own scene tween.
  NodeRef email, fb, ins, save;
  Ref<Image> mask;
  NodeRef container;
  /// Shows the photo. It needs an `AspectFitter`.
  Ref<RawImage> pic;
  /// The frame, which starts with the size of its borders.
  Ref<RectTransform> photoIn;
  std::string albumName = "DefaultAlbum";
  std::string emailTitle = "email title";
  std::string emailContent = "email content!";
  std::string facebookContent = "facebook content";
  std::string insContent = "ins content";
  std::string saveSuccessContent = kSavedText;

  void OnClickClose();
  /// Saves to the gallery, if permitted.
  void OnClickDown();
  void OnClickFB();
  void OnClickTwitter();
  void OnClickEmail();
  void OnClickIns();

 private:
  void OnEnable() override { SubscribeToAnswers(); }
  void OnStart() override { StartRoutine(Open()); }
  void OnDisable() override { UnsubscribeFromAnswers(); }
  std::string SavedText() const override { return saveSuccessContent; }

  Routine Open();
  Routine TakePhoto();
  /// Reads the screen back and hands the photo to OpenGL over the coming frames, a strip a frame.
  Routine Develop(RenderTexturePtr screen);
  Routine BringButtonsIn();
  void FramePhoto();
  void OnPermission(bool granted);

  /// What is photographed, in screen pixels.
  Rect m_rect;
  /// The photo as OpenGL will hold it, with its smaller copies.
  TexturePtr photo_;  // Developed, and not yet shown.
  std::future<Bytes> encoding_;
};
