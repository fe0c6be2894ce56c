/*
 * Lets one of several gift boxes be opened and reveals a present that was drawn before any box was
 * touched. OnCreate loads the picture unseen, the end of the opening jump unlocks the boxes, and a
 * tap leads through OpenBox and Reveal to Finish. The boxes are locked again at the first tap, so
 * only one opens.
 */
#include "popups/rewards/present_popup_controller.h"

#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "input/ui_touch_scale.h"
#include "shell/assets/sprite_loader.h"
#include "shell/audio_manager.h"
#include "shell/loading.h"

COMPONENT(PresentPopupController, RewardPopUp) {
  FIELD(animArmature, rewardDisplay, chooseTitle, getTitle);
  METHOD(OnClickClose);
}

void PresentPopupController::OnCreate() {
  rewardDisplay->SetAlpha(0);
  getTitle->SetLocalScale(0);
  _touches = animArmature->GetNode()->GetAllInChildren<UITouchScale>();
  for (Ref<UITouchScale> touch : _touches) {
    touch->onTouchClick.Add(Bind([this, touch] { OpenBox(touch->GetNode()); }));
  }
  SetBoxesEnabled(false);
  // The draw below needs at least one entry.
  if (datas.empty()) return Finish(1);
  // An img of "macarons" gives "Reward/macarons.png".
  const std::string url = "Reward/" + Random().Pick(datas).img + ".png";
  StartRoutine(SpriteLoader::LoadTexture(SpriteLoader::ResourceType::StreamingAssets, url, rewardDisplay));
}

void PresentPopupController::StartPreLoad() {
  if (!datas.empty()) RewardPopUp::StartPreLoad();
}

void PresentPopupController::OnShow() {
  RewardPopUp::OnShow();
  animArmature->PlayOnce("1jump", Bind([this] { SetBoxesEnabled(true); }));
}

void PresentPopupController::SetBoxesEnabled(bool enabled) {
  for (Ref<UITouchScale> touch : _touches) touch->SetEnabled(enabled);
}

void PresentPopupController::OpenBox(NodeRef box) {
  SetBoxesEnabled(false);
  chooseTitle->SetLocalScale(0);
  // Moved before the box opens, because RaisePresent lifts the picture from wherever it stands.
  rewardDisplay->GetNode()->SetPosition(box->Position());
  box->GetInChildren<Rig>()->PlayOnce("1open", Bind([this] { StartRoutine(Reveal()); }));
}

Routine PresentPopupController::Reveal() {
  AudioManager::Instance()->PlaySoundEffect("UI/reward");
  Scale(getTitle, 1.0f, 0.7f).Ease(Ease::OutBack);
  RaisePresent();
  // Covers the rise of 1.5 seconds and leaves 2.5 for the bobbing.
  co_await Seconds(4);
  Finish(1);
}

void PresentPopupController::RaisePresent() {
  const NodeRef present = rewardDisplay->GetNode();
  // Shrunk to nothing before it turns opaque, so the picture does not flash up at full size.
  present->SetLocalScale(0);
  rewardDisplay->color = kWhite;
  const auto bob = [present] { MoveAnchoredY(present, -20, 1).Relative().Yoyo(); };
  // The bobbing waits for the rise to end, since both drive the same coordinate. It then swings
  // between 120 and 100 above the start.
  MoveAnchoredY(present, 120, 1.5f).Relative().OnComplete(Bind(bob));
  Sequence()
      .Append(Scale(present, 1.0f, 0.3f))
      .Append(Scale(present, 1.2f, 0.5f))
      .Append(Scale(present, 1.0f, 0.5f));
}

void PresentPopupController::Finish(float delay) {
  OnComplete();
  // With autoMap off, leaving the scene is up to OnComplete.
  if (autoMap) Loading::Create("MapPage", delay);
}
