/*
 * Drops the home and sound buttons in and keeps the sound switch, the saved "audio" value and the
 * listener's volume in step.
 */
#include "shell/map/map_ui_controller.h"

#include "engine/scene/wiring.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "shell/audio_manager.h"

COMPONENT(MapUIController, Component) { FIELD(btnSound, btnHome); }

namespace {

void DropIn(NodeRef button, float delay) {
  MoveAnchoredY(button, -70, 0.2f).Ease(Ease::OutBack).Delay(delay);
  AudioManager::Instance()->PlaySoundEffect("UI/RopeSwing", 1, delay);
}

}  // namespace

Routine MapUIController::ShowUI() {
  co_await Seconds(0.1f);
  DropIn(btnHome->GetNode(), 0);
  DropIn(btnSound->GetNode(), 0.2f);
  // Set before the listener is added, so restoring a muted switch doesn't run OnAudioChange. A
  // saved 0 turns it on; with nothing saved, the default of 1 leaves it off.
  btnSound->SetOn(Preferences::GetInt("audio", 1) == 0);
  btnSound->onValueChanged.Add(Bind(&MapUIController::OnAudioChange));
}

void MapUIController::OnAudioChange(bool isMuted) {
  const int volume = isMuted ? 0 : 1;
  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  btnSound->SetOnQuietly(isMuted);
  Preferences::SetInt("audio", volume);
  SetListenerVolume(volume);
  Preferences::Save();
}
