/*
 * Shows a picture in a popup with its own music, and lets the player photograph, save or share it.
 * `Open` queues the picture for loading and `OnFill` puts it in place. A click on download takes
 * the photo, keeps it and asks for permission, and the answer decides whether it goes to the
 * gallery.
 */
#include "ads_bridge/sharing/menu_popup.h"

#include "ads_bridge/plugin_manager.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/wiring.h"
#include "painting/screen_capture_rect.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/unlock_manager.h"
#include "shell/widgets/director.h"

COMPONENT(MenuPopup, BasePopUp) {
  FIELD(bg, bgUrl, sound, screenCaptureRect, OnClickDownloadEvent);
  METHOD(OnClickClose, OnClickDown, OnClickFB, OnClickTwitter, OnClickEmail);
}

Ref<MenuPopup> MenuPopup::ShowMenu(std::string bgurl) {
  const auto menu = Show<MenuPopup>("MenuPopup");
  // `Open` reads this path, so it has to be set before the popup opens.
  menu->bgUrl = std::move(bgurl);
  return menu;
}

Routine MenuPopup::Open() {
  preLoadTextures.push_back({.path = bgUrl, .folder = AssetFolder::Resources});
  EventBus::Dispatch(GameManager::EVENT_POPUP);
  EventBus::Dispatch(Director::EVENT_PAUSE);
  co_await BasePopUp::Open();
}

void MenuPopup::OnFill() {
  // The key must be the same path that `Open` queued for loading.
  bg->Get<Sprite>()->picture = loadedSprite[bgUrl];
  BasePopUp::OnFill();
}

void MenuPopup::OnShow() {
  BasePopUp::OnShow();
  AudioManager::Instance()->PlayMusic(sound, 1, /*isLoop=*/false);
}

void MenuPopup::Close() {
  BasePopUp::Close();
  AudioManager::Instance()->StopMusicByPath(sound);
}

void MenuPopup::OnClickClose() { Dismiss(container->GetNode(), mask, Ease::InBack); }

void MenuPopup::OnClickDown() {
  AudioManager::Instance()->PlaySoundEffect("UI/button_camera");
  OnClickDownloadEvent();
  StartRoutine(Download());
}

Routine MenuPopup::Download() {
  // The pixels are read before the flash starts, so the flash cannot show in the photo.
  const Pixels photo = PhotographPicture();
  co_await EndOfFrame();
  GetNode()->SetLocalScale(1);
  Flash(1);
  co_await Seconds(0.2f);
  KeepPhoto(photo);
  co_await Seconds(0.1f);
  // The handler is set before the request, so that an answer given at once is not missed.
  PluginManager::Instance()->OnPermissionAction = Bind(&MenuPopup::OnPermission);
  PluginManager::Instance()->RequestPermission();
  Log("=====> RequestPermission");
}

Pixels MenuPopup::PhotographPicture() {
  // Earlier targets are dropped so that only the picture is photographed.
  screenCaptureRect->ClearAllCaptureTarget();
  screenCaptureRect->AddCaptureTarget(bg);
  const TexturePtr photo = screenCaptureRect->Capture();
  if (!photo) throw GameError("the menu's capture rectangle is empty");
  return photo->ReadPixels();
}

void MenuPopup::OnPermission(bool granted) {
  Log("=====> OnPermissionAction");
  // A refusal ends in the same handler as a failed save.
  granted ? SaveToGallery("Pebble Treat Corner") : OnImageSaveFailed();
}

void MenuPopup::OnClickFB() {
  if (CanShare()) Sharer().ShareToFacebook("", m_tempPath);
}

void MenuPopup::OnClickTwitter() {
  if (CanShare()) Sharer().ShareToTwitter("content " + UnlockManager::downloadLink, m_tempPath);
}

void MenuPopup::OnClickEmail() {
  if (CanShare()) Sharer().ShareToEmail("title", " content " + UnlockManager::downloadLink, m_tempPath);
}
