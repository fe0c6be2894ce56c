// The two hint hands.

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "level_framework/base_game_ui_controller.h"

namespace {

void ShowOnTop(NodeRef hand, Vec3 position) {
  hand->SetAsLastSibling();
  hand->SetPosition(position);
  hand->SetActive(true);
}

}  // namespace

void BaseGameUIController::ShowHandTip(Vec3 startPos, Vec3 endPos, float during) {
  if (!handTip || handTip->IsActiveSelf()) return;
  HideHandTip();  // A tool that hid the hand has left it moving.
  ShowOnTop(handTip, startPos);
  const auto image = handTip->GetInChildren<Image>();
  image->SetColor(kWhite);
  m_HandTipQue = Sequence()
                     .Append(Fade(image, 1, 0.2f))
                     .Append(Move(handTip, endPos, during).Ease(Ease::OutSine))
                     .Append(Fade(image, 0, 0.2f))
                     .AppendInterval(0.2f)
                     .Loops();
}

void BaseGameUIController::HideHandTip() {
  if (!handTip) return;
  m_HandTipQue.Kill();
  KillTweens(handTip);
  handTip->SetActive(false);
}

void BaseGameUIController::ShowHandClickTip(Vec3 pos) {
  if (handClickTip && !handClickTip->IsActiveSelf()) ShowOnTop(handClickTip, pos);
}

void BaseGameUIController::HideHandClickTip() {
  if (handClickTip) handClickTip->SetActive(false);
}
