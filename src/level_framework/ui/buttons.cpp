// The corner buttons, and Next and Before.

#include "engine/core/log.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_tweens.h"
#include "input/ui_touch_scale.h"
#include "level_framework/base_game_ui_controller.h"
#include "painting/mask_cross_fade.h"
#include "shell/game_page_manager.h"
#include "tools/tool_sounds.h"

namespace {

constexpr float kCornerY = -70;
constexpr float kStepButtonScale = 0.8f;

void DropIn(NodeRef button, float delay) {
  if (button) MoveAnchoredY(button, kCornerY, 0.2f).Ease(Ease::OutBack).Delay(delay);
}

/// It takes no tap until it has grown.
void GrowIn(NodeRef button, float scale, Action onGrown = {}) {
  const auto touch = button->Get<UITouchScale>();
  touch->SetEnabled(false);
  button->SetActive(true);
  Scale(button, scale, 0.5f).Ease(Ease::OutBack).OnComplete(touch->Bind([=] {
    onGrown();
    touch->SetEnabled(true);
  }));
}

void ShowStepButton(NodeRef button, Action onTap, Action onGrown = {}) {
  // A button already shown keeps the tap action it has, and the new one is dropped. Whoever wants
  // to replace it must clear the button first.
  if (!button || button->IsActiveSelf()) return;
  GrowIn(button, kStepButtonScale, onGrown);
  auto& click = button->Get<UITouchScale>()->onTouchClick;
  // A button cleared without a tap still holds its last action, which would otherwise run along
  // with the new one.
  click.RemoveAllListeners();
  click.AddOnce(onTap);
}

void Clear(NodeRef button) {
  if (!button) return;
  // Stops a button that is still growing, so that `onGrown` does not run for a hidden button.
  KillTweens(button);
  button->SetActive(false);
}

// Beyond what `Clear` does, it sets the scale back to 0, so that the next showing grows from
// nothing. It needs a button, which its callers have, since they run from that button's tap.
void PutAway(NodeRef button) {
  Clear(button);
  button->Get<UITouchScale>()->SetEnabled(false);
  button->SetLocalScale(0);
}

void StopSparkle() {
  if (const auto sparkle = GamePageManager::gamePageInstance->quanpingsmallParticle) sparkle->Stop();
}

}  // namespace

Routine BaseGameUIController::ShowUI(float delay) {
  co_await Seconds(delay);
  for (const float after : {0.0f, 0.2f, 0.4f}) PlayEffect("UI/RopeSwing", after);
  DropIn(btnStore, 0);
  DropIn(btnHome, 0.1f);
  DropIn(btnMoregame, 0.2f);
  DropIn(btnShare, 0);
}

void BaseGameUIController::ShowShareBtn() {
  // `FindButtons` has shrunk it to 0, so it grows from there.
  if (btnShare) GrowIn(btnShare, 1);
}

void BaseGameUIController::ShowNextStepBtn(Action clickCallBack) { ShowNext(NextTapped(clickCallBack)); }

void BaseGameUIController::ShowNextStepBtn2(Action clickCallBack) {
  if (btnNext && btnNext->IsActiveSelf()) Log("The Next button is already shown");
  MaskCrossFade::Foresee();
  // The tap itself only starts the cross fade; putting the button away and running the callback
  // are both left to `onCover`.
  ShowNext(Bind(
      [onCover = NextTapped(clickCallBack)] { MaskCrossFade::Instance()->CrossFade(onCover, {}, 0.5f); }));
}

void BaseGameUIController::ShowNext(Action onTap) {
  ShowStepButton(btnNext, onTap, Bind([this] {
                   GamePageManager::gamePageInstance->PlayQuanpingsmallParticleAt(btnNext, false);
                 }));
}

Action BaseGameUIController::NextTapped(Action action) {
  return Bind([this, action] {
    // The button goes before the action runs. An action that shows Next for the following step
    // must find it inactive, or `ShowStepButton` would ignore the call.
    StopSparkle();
    PutAway(btnNext);
    action();
  });
}

void BaseGameUIController::ShowBeforeStepBtn(Action clickCallBack) {
  ShowStepButton(btnbefore, Bind([this, clickCallBack] {
                   PutAway(btnbefore);
                   clickCallBack();
                 }));
}

void BaseGameUIController::ClearNextStepBtn() {
  Clear(btnNext);
  StopSparkle();
}

void BaseGameUIController::ClearBeforeStepBtn() { Clear(btnbefore); }
