/*
 * Carries a photo from pixels to PNG bytes to a local file, and from there to the gallery or a
 * share. `KeepPhoto` and `KeepPng` fill `m_bytes` and `m_tempPath`, which saving and sharing read,
 * so one of them has to run first. The plugin's answers come back through four events, subscribed
 * to while the pop-up is enabled, and each ends in an alert.
 */
#include "ads_bridge/sharing/photo_sharing.h"

#include "ads_bridge/plugin_manager.h"
#include "ads_bridge/sharing/photo_file.h"
#include "device/device_settings.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "shell/audio_manager.h"
#include "shell/widgets/director.h"

namespace {

void Alert(const std::string& text) { PluginManager::Instance()->InternalSDk().popAlertDialog(text); }

}  // namespace

void PhotoSharing::OnShareDidSuccessed() const { Alert("Successefully shared."); }
void PhotoSharing::OnShareDidFailed() const { Alert("Fail to share. Please check your setting."); }
void PhotoSharing::OnImageSaveSuccessed() const { Alert(SavedText()); }

void PhotoSharing::OnImageSaveFailed() const {
  Alert("Fail to save. This app does not have the access to your photos or videos.");
}

void PhotoSharing::SubscribeToAnswers() {
  // Elsewhere nothing is subscribed, so no event of the plugin leads to an alert.
  if (!IsPhonePlatform()) return;
  const Ref<PluginManager> facade = PluginManager::Instance();
  facade->OnImageSaveFailed.Add(popUp_.Bind([this] { OnImageSaveFailed(); }));
  facade->OnShareDidFailed.Add(popUp_.Bind([this] { OnShareDidFailed(); }));
  facade->OnShareDidSuccessed.Add(popUp_.Bind([this] { OnShareDidSuccessed(); }));
  facade->OnImageSaveSuccessed.Add(popUp_.Bind([this] { OnImageSaveSuccessed(); }));
}

void PhotoSharing::UnsubscribeFromAnswers() {
  // Not `Instance`, which would make a new facade as the game shuts down.
  const Ref<PluginManager> facade = InstanceSlot<PluginManager>();
  if (!facade) return;
  for (Event<>* answer : {&facade->OnImageSaveFailed, &facade->OnShareDidFailed, &facade->OnShareDidSuccessed,
                          &facade->OnImageSaveSuccessed}) {
    // Matches by owner: the handlers were bound through `popUp_`, so none of them needs a handle
    // kept for its removal.
    answer->RemoveOwnedBy(&popUp_);
  }
}

void PhotoSharing::Flash(float alpha) {
  const NodeRef veil = Instantiate("PhotoFlash", FindWithTag("Canvas"));
  veil->Get<Graphic>()->color.a = alpha;
  // The veil holds its alpha for 0.25 s, then fades for 0.75 s, and is destroyed one second after
  // the flash.
  Fade(veil, 0, 0.75f).Delay(0.25f).OnComplete(Unowned([veil] { Destroy(veil); }));
}

// PNG, as the files' names say: the mail program and the file viewers go by the name.
void PhotoSharing::KeepPhoto(const Pixels& photo) { KeepPng(photo.EncodePng()); }

void PhotoSharing::KeepPng(Bytes png) {
  m_bytes = std::move(png);
  // A failed write leaves the path empty, which keeps `CanShare` false, while the bytes can still
  // go to the gallery.
  m_tempPath = SaveToLocal().value_or("");
}

std::optional<std::string> PhotoSharing::SaveToLocal() const {
  return WritePhoto(DataFolder() / "screenshot.png", m_bytes);
}

void PhotoSharing::SaveToGallery(const std::string& album) const {
  if (!m_bytes.empty()) Sharer().SaveImage(album, m_bytes, std::ssize(m_bytes));
}

ShareControllerScript& PhotoSharing::Sharer() { return PluginManager::Instance()->SharePlugin(); }

void PhotoSharing::Dismiss(NodeRef box, Ref<Graphic> mask, Ease ease) {
  // `SetEnabled(false)` below makes this turn away a second click during the closing animation, so
  // the resume event and the destruction are not queued twice.
  if (!popUp_.IsEnabled()) return;
  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_close");
  popUp_.SetEnabled(false);
  Scale(box, 0.0f, 0.5f).Ease(ease);
  // The mask is done at 0.4 + 0.25 = 0.65 s and the box at 0.5 s, so the node goes after both have
  // finished.
  Fade(mask, 0, 0.25f).Delay(0.4f).OnComplete(popUp_.Bind([this] {
    EventBus::Dispatch(Director::EVENT_RESUME);
    Destroy(popUp_.GetNode());
  }));
}
