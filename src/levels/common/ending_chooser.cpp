/*
 * Shows two buttons and carries the tap on one of them to the matching ending.
 * `MakeSelectEatOrMakeUp` blocks touches while the buttons spin in, then waits on the view's
 * `_canGo` flag. `OnDownSelectEatOrMuBtn` stores the choice, spins the buttons out and raises that
 * flag, after which a cross-fade calls `StartEnding` to read the stored choice. `ComeBack` runs
 * the same path again, and the entry count decides the greeting and the ad.
 */
#include "levels/common/ending_chooser.h"

#include "engine/scene/wiring.h"
#include "engine/storage/preferences.h"
#include "engine/tween/scene_tween.h"
#include "engine/ui/foresight.h"
#include "level_framework/base_game_ui_controller.h"
#include "painting/mask_cross_fade.h"
#include "shell/block_layer.h"

namespace {

constexpr std::array kButtons{"EatUI", "MakeUpUI"};
constexpr int kEntryWithAd = 3;

}  // namespace

Routine EndingChooser::MakeSelectEatOrMakeUp() {
  BlockLayer::Show();
  Greet();
  // Lowered before the wait below, since a flag left up by an earlier step would let the routine
  // go on without a tap.
  view->_canGo = false;
  view->Get("SelecteEatOrMakeUpbg", true);
  co_await Seconds(0.1f);
  co_await SpinButtons(0.6f, 0.8f);
  BlockLayer::Remove();
  OpenButtons();
  co_await view->CanGo();
  co_await Seconds(0.5f);
  MaskCrossFade::Instance()->CrossFade(Bind(&EndingChooser::StartEnding), {}, 0.5f);
}

void EndingChooser::ComeBack() {
  StartRoutine(MakeSelectEatOrMakeUp());
  view->ShowNextBtn(Bind([this] { view->Restart(); }));
}

void EndingChooser::Foresee() {
  ForeseePictures(view->Get("SelecteEatOrMakeUpbg"));
  for (const char* button : kButtons) ForeseePictures(view->Get(button));
  // The count is raised only in `Greet`, so the coming entry is one more: after two entries it is
  // 2, and 2 + 1 matches the entry with the ad.
  if (MakeSelectEatOrMakeUpIndex + 1 == kEntryWithAd) view->ForeseeADS();
}

Routine EndingChooser::OnDownSelectEatOrMuBtn(int i) {
  selecteatormakeupIndex = i;
  isWaitingForChoice_ = false;
  // The choice is shown through a cross-fade.
  MaskCrossFade::Foresee();
  if (i == kMakeup) {
    for (const char* node : makeupScene_) ForeseePictures(view->Get(node));
  }
  // Both buttons are locked before the spin out, so a second tap cannot change the choice while
  // they leave.
  for (const char* button : kButtons) view->ClearSpriteTouchAndCollider(button);
  co_await SpinButtons(0, spinOutSeconds_);
  for (const char* button : kButtons) view->Get<SceneTween>(button, false)->Pause();
  // Raised only once the buttons have gone; this is what `MakeSelectEatOrMakeUp` waits for.
  view->_canGo = true;
}

void EndingChooser::SaveCosmeticSet(bool& made, const char* madeKey, std::initializer_list<Shade> shades) {
  made = true;
  Preferences::SetInt(madeKey, 1);
  for (const Shade& shade : shades) {
    // `carried` is a reference, so this writes the caller's own field even though the row is
    // const.
    shade.carried = shade.chosen;
    Preferences::SetInt(shade.key, shade.chosen);
  }
  Preferences::Save();
}

void EndingChooser::Update() {
  if (!isWaitingForChoice_) return;
  // Child 0 is the whirl that `SpinButtons` hides after the spin in and shows again for the spin
  // out.
  for (const char* button : kButtons) ForeseePictures(view->Get(button)->Child(0));
}

void EndingChooser::Greet() {
  // Raised first, so entries count from 1: entry 1 says "41" and counts as the first time, entry 2
  // says "eat_again", and entry 3 also adds the ad.
  const int entry = ++MakeSelectEatOrMakeUpIndex;
  if (entry == kEntryWithAd) view->AddADS();
  view->ui->HideBottomSecondBar(false);
  view->HideMoveHand();
  OnOpen(entry == 1);
  view->VoSound(entry == 1 ? "41" : "eat_again");
}

Routine EndingChooser::SpinButtons(float endScale, float seconds) {
  Tween spin;
  for (const char* name : kButtons) {
    const NodeRef button = view->Get(name, true);
    button->Child(0)->SetActive(true);
    Scale(button, endScale, seconds);
    spin = RotateLocal(button, -360, seconds, Turn::Beyond360).Relative();
  }
  // Both buttons start together and take equally long, so waiting for the last spin covers the
  // two.
  co_await spin;
  for (const char* name : kButtons) view->Get(name)->Child(0)->SetActive(false);
}

void EndingChooser::OpenButtons() {
  // The eating begins with an ad.
  view->ForeseeADS();
  isWaitingForChoice_ = true;
  for (const char* button : kButtons) {
    view->Get<SceneTween>(button)->Play();
    view->OpenSpriteTouchAndCollider(button);
  }
}

void EndingChooser::StartEnding() {
  // Next may still be up from `ComeBack`, and would otherwise stay over the ending.
  view->ClearNextAndBeforBtns();
  view->Get("SelecteEatOrMakeUpbg", false);
  selecteatormakeupIndex == kMakeup ? StartMakeup() : StartEating();
}

COMPONENT(EndingChooser, Component) { METHOD(OnDownSelectEatOrMuBtn); }
