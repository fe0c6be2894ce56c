/*
 * Shows a tip over a paused game and reports when it has been closed. `Show` pauses and grows the
 * box; the click shrinks it again, and the end of that tween leads to `Finish`, which resumes the
 * game, raises `OnCallBack` and destroys the node.
 */
#include "popups/dialogs/game_tip_pop_up_controller.h"

#include "engine/scene/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/widgets/director.h"

COMPONENT(GameTipPopUpController, Dialog) {
  FIELD(word);
  METHOD(OnClickClose);
}

Ref<GameTipPopUpController> GameTipPopUpController::CreateAlert() {
  return Make<GameTipPopUpController>("GameTipAlertPop", FindWithTag("Canvas"));
}

void GameTipPopUpController::OnCreate() {
  instance = this;
  Dialog::OnCreate();
}

void GameTipPopUpController::Show(const std::string& tip, Action callBack) {
  EventBus::Dispatch(Director::EVENT_PAUSE);
  EventBus::Dispatch(GameManager::EVENT_POPUP);
  word->SetText(tip);
  Fade(mask, 0.5f, 0.25f);
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_open");
  // The box starts late, when the mask's 0.25 s fade is nearly done, and has its full size 0.2 +
  // 0.3 = 0.5 s after the call.
  Scale(container->GetNode(), 1.0f, 0.3f).Ease(Ease::OutBack).Delay(0.2f);
  OnCallBack.Add(callBack);
}

void GameTipPopUpController::OnClickClose() {
  if (!TakeClick()) return;
  Fade(mask, 0, 0.25f);
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_close");
  // `Finish` takes an `Action`, so the event is wrapped in one. It is raised when that runs, so a
  // listener added during the 0.3 s of shrinking is still called.
  const Action report = Bind([this] { OnCallBack(); });
  Scale(container->GetNode(), 0.0f, 0.3f).Ease(Ease::InBack).OnComplete(Bind([=, this] { Finish(report); }));
}
