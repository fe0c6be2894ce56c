#pragma once

#include <string>

#include "ads_bridge/sharing/photo_sharing.h"
#include "popups/base_pop_up.h"

class ScreenCaptureRect;

/// Shows one picture, and offers to put it in the gallery and then to send it.
class MenuPopup : public BasePopUp, public PhotoSharing {
 public:
  MenuPopup() : PhotoSharing(static_cast<Component&>(*this)) {}

  /// The sprite that shows the picture `bgUrl`.
  NodeRef bg;
  std::string bgUrl;
  /// Played once, as music, when the pop-up is open.
  std::string sound;
  Ref<ScreenCaptureRect> screenCaptureRect;
  Event<> OnClickDownloadEvent;

  static Ref<MenuPopup> ShowMenu(std::string bgurl);

  void Close() override;
  void OnClickClose();
  /// Photographs the picture and saves it to the gallery, if permitted.
  void OnClickDown();
  void OnClickFB();
  void OnClickTwitter();
  void OnClickEmail();

 private:
  void OnEnable() override { SubscribeToAnswers(); }
  void OnDisable() override { UnsubscribeFromAnswers(); }
  Routine Open() override;
  void OnFill() override;
  void OnShow() override;

  Routine Download();
  Pixels PhotographPicture();
  void OnPermission(bool granted);
};
