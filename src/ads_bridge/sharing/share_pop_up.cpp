#include "ads_bridge/sharing/share_pop_up.h"

#include "ads_bridge/plugin_manager.h"
#include "device/device_settings.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/screen_drawing.h"
#include "engine/render/strip_upload.h"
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

// Reading back or handing over a whole screen at once would hold up a frame; a quarter of it costs little.
constexpr int kStrips = 4;

/// Of a strip of the screen read back: its rows that lie in `area`, as OpenGL will hold them, numbered from
/// the photo's top.
Strip PhotoRows(Strip strip, Rect area) {
  const int top = kScreenHeight - std::lround(area.max.y);
  const int first = std::max(strip.firstRow, top);
  const int end = std::min(strip.firstRow + strip.rows.height, top + int(std::lround(area.Size().y)));
  // Cropping counts from the bottom left.
  const Vec2 corner(area.min.x, strip.firstRow + strip.rows.height - end);
  strip.rows.Unpremultiply();
  Pixels rows = strip.rows.Crop(Rect::FromCorner(corner, Vec2(area.Size().x, std::max(end - first, 0))));
  rows.Premultiply();
  return {first - top, std::move(rows)};
}

/// Of the photo: its smaller copies, which drawing it shrunk as the pop-up closes needs.
std::vector<Pixels> Halvings(const Pixels& photo) {
  std::vector<Pixels> levels;
  for (const Pixels* level = &photo; level->data.size() > 1; level = &levels.back())
    levels.push_back(level->Halved());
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
  StripUpload photo(std::lround(m_rect.Size().x), std::lround(m_rect.Size().y));
  // Each strip is cut out beside the frame that reads it and handed to OpenGL on the next.
  std::future<Strip> developing;
  while (!reading.IsDone() || developing.valid()) {
    co_await EndOfFrame();
    if (developing.valid()) photo.Add(developing.get());
    if (!reading.IsDone()) developing = std::async(std::launch::async, PhotoRows, reading.ReadNext(), m_rect);
  }
  std::future<std::vector<Pixels>> halving =
      std::async(std::launch::async, Halvings, std::cref(photo.Copy()));
  encoding_ = std::async(std::launch::async, EncodePremultiplied, photo.Copy());
  // Halved on a frame of its own, before the one that shows it, for the pop-up's closing, which draws it
  // shrunk.
  co_await EndOfFrame();
  photo.Uploaded()->KeepMipmaps(halving.get());
  photo_ = photo.Uploaded();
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
