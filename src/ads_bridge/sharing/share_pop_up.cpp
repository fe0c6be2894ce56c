#include "ads_bridge/sharing/share_pop_up.h"

#include "ads_bridge/plugin_manager.h"
#include "device/device_settings.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/screen_drawing.h"
#include "engine/render/strip_reading.h"
#include "engine/render/texture_stream.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "engine/ui/aspect_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "painting/camera_zone.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/unlock_manager.h"
#include "shell/widgets/director.h"

namespace {

constexpr Rect kWholeScreen{Vec2(0), kScreenSize};

/// In whole pixels.
Rect AreaToPhotograph() {
  const NodeRef zone = FindWithTag("CameraZone");
  if (!zone) return kWholeScreen;
  const Rect seen = ZoneOnScreen(zone, *Camera::Main()).Intersection(kWholeScreen);
  const Rect area = Rect::FromCorner(glm::floor(seen.min), glm::floor(seen.Size()));
  return area.IsEmpty() ? kWholeScreen : area;
}

/// The page's UI, and whatever lies over the whole game, such as a notice or the banner.
std::vector<Ref<Canvas>> ShownInterface() {
  const NodeRef pageUi = FindWithTag("Canvas");
  std::vector<Ref<Canvas>> canvases = FindComponents<Canvas>();
  std::erase_if(canvases, [&](Ref<Canvas> canvas) {
    return !canvas->IsEnabled() || !(canvas->GetNode()->IsWithin(pageUi) || canvas->sortingLayer == "Top");
  });
  return canvases;
}

RenderTexturePtr ScreenshotWithoutInterface() {
  const std::vector<Ref<Canvas>> canvases = ShownInterface();
  const auto show = [&](bool shown) {
    for (Ref<Canvas> canvas : canvases) canvas->SetEnabled(shown);
  };
  const ScopeGuard restore([&] { show(true); });
  show(false);
  return DrawScreenshot();
}

// Reading back a whole screen at once would hold up a frame; a quarter of it costs little.
constexpr int kStrips = 4;

/// Of the screen read back: the part in `area` as OpenGL will hold it, then its smaller copies, which drawing
/// it shrunk as the pop-up closes needs.
std::vector<Pixels> PhotoLevels(Pixels screen, Rect area) {
  screen.Unpremultiply();
  Pixels photo = screen.Crop(area);
  photo.Premultiply();
  std::vector<Pixels> levels{std::move(photo)};
  while (levels.back().data.size() > 1) levels.push_back(levels.back().Halved());
  return levels;
}

Bytes EncodePremultiplied(Pixels photo) {
  photo.Unpremultiply();
  return photo.EncodePng();
}

}  // namespace

COMPONENT(SharePopUp, Component) {
  FIELD(email, fb, ins, save, mask, container, pic, photoIn, albumName);
  FIELD(emailTitle, emailContent, facebookContent, insContent, saveSuccessContent);
  METHOD(OnClickClose, OnClickDown, OnClickFB, OnClickTwitter, OnClickEmail, OnClickIns);
}

Routine SharePopUp::Open() {
  EventBus::Dispatch(Director::EVENT_PAUSE);
  EventBus::Dispatch(GameManager::EVENT_POPUP);
  FramePhoto();
  co_await TakePhoto();
  co_await BringButtonsIn();
}

void SharePopUp::FramePhoto() {
  m_rect = AreaToPhotograph();
  pic->GetRect()->SetSize(kScreenSize);
  pic->Sibling<AspectFitter>()->SetRatio(m_rect.Size().x / m_rect.Size().y);
}

Routine SharePopUp::TakePhoto() {
  const NodeRef canvas = FindWithTag("Canvas");
  GetNode()->SetLocalScale(0);
  canvas->Send("OnCameraStart");
  co_await EndOfFrame();
  co_await EndOfFrame();
  // The photograph's copies come on top of every picture in sight; those out of sight go first.
  TextureStream::Get().LetGoOfStale();
  StartRoutine(Develop(ScreenshotWithoutInterface()));
  co_await EndOfFrame();
  GetNode()->SetLocalScale(1);
  canvas->Send("OnCameraOver");
  Flash(0.1f);
  co_await Seconds(0.1f);
  // On a slow machine the wait may be over before the photo is developed.
  co_await Until([this] { return photo_ != nullptr; }, "the photo to be developed");
  pic->SetTexture(std::exchange(photo_, nullptr));
  photoIn->SetSize(photoIn->Size() + pic->GetRect()->Size());
  co_await Seconds(0.1f);
  KeepPng(encoding_.get());
}

Routine SharePopUp::Develop(RenderTexturePtr screen) {
  StripReading reading(std::move(screen), kStrips);
  while (!reading.IsDone()) {
    co_await EndOfFrame();
    reading.ReadNext();
  }
  std::future<std::vector<Pixels>> developing =
      std::async(std::launch::async, PhotoLevels, reading.Take(), m_rect);
  // Cut out and halved beside the frame, it is ready by the next, but on a slow machine.
  co_await EndOfFrame();
  std::vector<Pixels> levels = developing.get();
  encoding_ = std::async(std::launch::async, EncodePremultiplied, levels.front());
  // Handed to OpenGL on a frame of its own, before the one that shows it.
  photo_ = Texture::FromPremultiplied(std::move(levels));
  Gpu::Get().Prepare(*photo_);
}

Routine SharePopUp::BringButtonsIn() {
  for (NodeRef button : {email, fb, ins, save}) {
    button->Get<SceneTween>()->Play();
    AudioManager::Instance()->PlaySoundEffect("vocal/bounce");
    co_await Seconds(0.2f);
  }
}

void SharePopUp::OnClickClose() { Dismiss(container, mask, Ease::InQuad); }

void SharePopUp::OnClickDown() {
  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  PluginManager::Instance()->OnPermissionAction = Bind(&SharePopUp::OnPermission);
  PluginManager::Instance()->RequestPermission();
}

void SharePopUp::OnPermission(bool granted) {
  // The save button is live before the photo is taken; until then an answer has nothing to report.
  if (m_bytes.empty()) return;
  if (granted) return SaveToGallery(albumName);
  if (Device().platform == Platform::Android) OnImageSaveFailed();
}

void SharePopUp::OnClickFB() {
  if (IsEnabled()) Log("m_tempPath: " + m_tempPath);
  if (CanShare()) Sharer().ShareToFacebook(facebookContent, m_tempPath);
}

void SharePopUp::OnClickTwitter() {
  if (!CanShare()) return;
  Sharer().ShareToTwitter("The Lantern Night Costume Ball is soooo cool~~~ " + UnlockManager::downloadLink,
                          m_tempPath);
}

void SharePopUp::OnClickEmail() {
  if (CanShare()) Sharer().ShareToEmail(emailTitle, emailContent + UnlockManager::downloadLink, m_tempPath);
}

void SharePopUp::OnClickIns() {
  if (CanShare()) Sharer().ShareToInstagram(insContent, m_tempPath);
}
