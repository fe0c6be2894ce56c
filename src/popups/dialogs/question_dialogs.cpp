/*
 * Asks a yes-or-no question over a paused game and reports the answer after the dialog has closed.
 * `Show` fills in the text and picture and grows the box. Both buttons lead to `Answer`, which
 * stores the result and starts the closing tweens; the end of the mask's fade leads through
 * `Finish` to `Report`. The concrete dialogs differ in their template, their static `instance` and
 * small overrides.
 */
#include "popups/dialogs/question_dialogs.h"

#include "engine/scene/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/widgets/director.h"

namespace {

// Handed to the sounds as well as to the box's tweens, to keep the two in step.
constexpr float kBoxDelay = 0.5f;
constexpr float kBoxTime = 0.7f;

}  // namespace

COMPONENT(QuestionDialog, Dialog) {
  FIELD(txtInfo, illustration);
  METHOD(OnClickYES, OnClickNO);
}
COMPONENT(ConfirmPopUpController, QuestionDialog) {}
COMPONENT(AlertPopUpController, QuestionDialog) {}
COMPONENT(CongratulationPopUpController, QuestionDialog) { METHOD(OnClickScreen); }

void QuestionDialog::Show(const std::string& info, Callback<bool> callBack, std::string_view picture) {
  SetInfo(info);
  if (!picture.empty()) illustration->SetPicture(Picture::Load(fmt::format("popups/pictures/{}", picture)));
  EventBus::Dispatch(GameManager::EVENT_POPUP);
  EventBus::Dispatch(Director::EVENT_PAUSE);
  // `Dialog::OnCreate` has done this already; doing it again makes the box grow from nothing
  // whatever its scale is by now.
  container->GetNode()->SetLocalScale(0);
  OnCallBack.Add(callBack);
  Fade(mask, 0.5f, 0.25f);
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_open", 1, kBoxDelay);
  Scale(container->GetNode(), 1.0f, kBoxTime).Ease(Ease::OutQuart).Delay(kBoxDelay);
}

// `ConfirmPopUpController` overrides this to write an empty text too, which blanks the template's.
void QuestionDialog::SetInfo(const std::string& info) {
  if (!info.empty()) txtInfo->SetText(info);
}

void QuestionDialog::Answer(bool result) {
  if (!TakeClick()) return;
  // Kept in a member because `Report` needs it after the closing animation.
  m_result = result;
  // `TakeClick` disables the dialog component alone, so the buttons below it are disabled here for
  // the time it takes to close.
  for (Ref<Button> button : GetNode()->GetAllInChildren<Button>()) button->SetEnabled(false);
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_close", 1, kBoxDelay);
  Scale(container->GetNode(), 0.0f, kBoxTime).Ease(Ease::InQuart).Delay(kBoxDelay);
  // This must end after the box's tween, since `Finish` destroys both: the box is gone after 0.5 +
  // 0.7 = 1.2 s, the mask after 1 + 0.3 = 1.3 s. Lengthening the box's times means moving this
  // too.
  Fade(mask, 0, 0.3f).Delay(1).OnComplete(Bind([this] { Finish(Bind(&QuestionDialog::Report)); }));
}

void QuestionDialog::Report() {
  OnCallBack(m_result);
  OnCallBack.RemoveAllListeners();
}

Ref<ConfirmPopUpController> ConfirmPopUpController::CreateAlert() {
  return Make<ConfirmPopUpController>("ConfirmPopUp", FindNode("Canvas"));
}

Ref<ConfirmPopUpController> ConfirmPopUpController::CreateRestart() {
  return Make<ConfirmPopUpController>("RestartPopUp", FindNode("Canvas"));
}

void ConfirmPopUpController::OnCreate() {
  // Each kind has an `instance` of its own, so each needs its own override; the newest dialog of a
  // kind takes the slot.
  instance = this;
  Dialog::OnCreate();
}

Ref<AlertPopUpController> AlertPopUpController::Create() {
  return Make<AlertPopUpController>("AlertPopUp", FindNode("Canvas"));
}

void AlertPopUpController::OnCreate() {
  instance = this;
  Dialog::OnCreate();
}

Ref<CongratulationPopUpController> CongratulationPopUpController::Create() {
  return Make<CongratulationPopUpController>("CongratulationPopUp", FindNode("Canvas"));
}

void CongratulationPopUpController::OnCreate() {
  instance = this;
  Dialog::OnCreate();
}
