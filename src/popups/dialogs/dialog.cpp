/*
 * Hides a dialog's mask and box on creation, and gives the subclasses a gate that lets one click
 * through and a shared ending that resumes the game before it reports.
 */
#include "popups/dialogs/dialog.h"

#include "engine/scene/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "shell/audio_manager.h"
#include "shell/widgets/director.h"

COMPONENT(Dialog, Component) { FIELD(mask, container); }

void Dialog::OnCreate() {
  mask->color.a = 0;
  container->GetNode()->SetLocalScale(0);
}

bool Dialog::TakeClick() {
  if (!IsEnabled()) return false;
  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  SetEnabled(false);
  return true;
}

// The node is destroyed last, so the callback can still read the dialog's members.
void Dialog::Finish(Action callBack) {
  EventBus::Dispatch(Director::EVENT_RESUME);
  callBack();
  Destroy(GetNode());
}
