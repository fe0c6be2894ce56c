/*
 * Runs the loop of helpings and the choice between two eating scenes. Eating leads to
 * MyTaptoEatReStart, which serves the picture again with both Next and the Eat button on offer.
 * OnButtonClick brings out the eat tool for that helping, while Next calls Tes, which withdraws it
 * and starts MakeSelecteat. That routine waits on view->_canGo until OnDownSelecteat has stored
 * the choice in selecteatIndex, and then the cross-fade calls EnterChosenScene to start the
 * level's own scene.
 */
#include "levels/common/tap_or_dip.h"

#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "painting/display_sprite_frames.h"
#include "painting/mask_cross_fade.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "shell/audio_manager.h"

namespace {

constexpr int kTapping = 1;
constexpr int kDipping = 2;
constexpr std::array kChoices{"lv1asmrUI", "lv1tapUI"};
constexpr float kSpinSeconds = 0.6f;

void ShowOnCanvas(std::string_view name, bool shown) { FindNode("Canvas")->Find(name)->SetActive(shown); }

Tween SpinTo(NodeRef button, float size) {
  RotateLocal(button, -360, kSpinSeconds).Relative();
  // The turn lasts just as long, so whoever waits for the returned scale tween has waited for
  // both.
  return Scale(button, size, kSpinSeconds);
}

}  // namespace

void TapOrDip::Eating(Ref<RenderTexturePainter> eaten) {
  view->eatPic->Find("EatTool")->SetActive(false);
  view->eatPic->SetActive(false);
  // Set before the restart, which clears the eaten canvas through this member.
  completeName = eaten;
  Scale(view->eatPic, 0.0f, 0.01f);
  MyTaptoEatReStart();
}

void TapOrDip::MyTaptoEatReStart() {
  // Has to come before the voice and the badge's sound below, which it would otherwise cut off.
  AudioManager::Instance()->StopAll(false);
  view->VoSound("137");
  ShowWayOn();
  completeName->ClearCanvas();
  ServePicture();
  Scale(view->eatPic, 1.0f, 0.8f).OnComplete(Bind([] { ShowOnCanvas("EatButton", true); }));
  // The badge may still be swinging from an earlier pop, and that tween would pull against the new
  // growth.
  KillTweens(view->tapToEat);
  view->PlayBigParticle("up2", {0, -2});
  ShowBadgeFrame(1);
  PopBadge(0.8f);
}

void TapOrDip::ShowWayOn() { view->ShowNextBtn(Bind(&TapOrDip::Tes)); }

void TapOrDip::ServePicture() {
  view->eatPic->SetActive(true);
  view->eatPic->Get<PaintCompleteChecker>()->Reset();
  view->eatPic->Get<RenderTexturePainter>()->ResetCanvas();
}

void TapOrDip::OfferEatButton() {
  view->SetScale(view->tapToEat, Vec2(0));
  PopBadge(0.7f, Bind([] { ShowOnCanvas("EatButton", true); }));
}

void TapOrDip::ShowBadgeFrame(int frame) { view->tapToEat->Get<DisplaySpriteFrames>()->displayIndex = frame; }

void TapOrDip::PopBadge(float seconds, Action whenGrown) {
  const NodeRef badge = view->tapToEat;
  view->VoSound("magic2");
  badge->Child(0)->Get<Particles>()->Play();
  // The badge overshoots to 80 and then swings between 80 and 70. The swing holds on to the
  // badge's scale, so code that scales it afterwards kills its tweens first.
  Scale(badge, 80.0f, seconds).OnComplete(Bind([=] {
    Scale(badge, 70.0f, seconds).Yoyo();
    whenGrown();
  }));
}

void TapOrDip::OnButtonClick() {
  Log("OnButtonClickOnButtonClick");
  // Hidden before the badge shrinks, so that a second press can't start the same work again during
  // those 0.3 s.
  ShowOnCanvas("EatButton", false);
  KillTweens(view->tapToEat);
  Scale(view->tapToEat, 0.0f, 0.3f).OnComplete(Bind([this] {
    KillTweens(view->tapToEat);
    ShowOnCanvas("EatMask2", true);
    view->eatPic->Find("EatTool")->SetActive(true);
    ShowBadgeFrame(1);
    AudioManager::Instance()->PlaySoundEffect("UI/button_close");
  }));
}

void TapOrDip::Tes() {
  Log("TesTesTesTes");
  view->HideMoveHand();
  view->ClearSpriteDragAndCollider("eatpic1_1box");
  view->eatPic->Child(0)->SetActive(false);
  WithdrawEatButton();
  StartRoutine(MakeSelecteat());
}

// The tweens of the picture and the badge would bring the button or the eat tool back when they end.
void TapOrDip::WithdrawEatButton() {
  KillTweens(view->eatPic);
  // Killing the growth leaves the picture at whatever size it had reached, say 0.4, so the full
  // size is set by hand.
  view->eatPic->SetLocalScale(1);
  KillTweens(view->tapToEat);
  view->tapToEat->SetActive(false);
  ShowOnCanvas("EatButton", false);
}

Routine TapOrDip::MakeSelecteat() {
  view->VoSound("135");
  // Lowered before the choices take touches, so that a press can't be wiped out by it.
  view->_canGo = false;
  view->Get("eatbg", true);
  co_await Seconds(0.1f);
  co_await SpinInChoices();
  co_await view->PeekCanGo();
  MaskCrossFade::Instance()->CrossFade(Bind(&TapOrDip::EnterChosenScene),
                                       Bind([] { AudioManager::Instance()->PlayBgMusic("vocal/bgm4"); }),
                                       0.5f);
}

Routine TapOrDip::SpinInChoices() {
  Tween spin;
  for (const char* name : kChoices) {
    view->Get(name, true)->Child(0)->SetActive(true);
    spin = SpinTo(view->Get(name), 0.8f);
  }
  // All the spins last 0.6 s, so the last one stands for the row. Touches open only afterwards,
  // and a choice can't be pressed while it turns.
  co_await spin;
  for (const char* name : kChoices) {
    view->Get(name)->Child(0)->SetActive(false);
    view->OpenSpriteTouchAndCollider(name);
  }
}

void TapOrDip::OnDownSelecteat(std::string name) {
  // Both choices are closed in the same call, whichever was pressed, so a second press can't
  // change the answer.
  for (const char* choice : kChoices) {
    view->ClearSpriteTouchAndCollider(choice);
    SpinTo(view->Get(choice), 0).OnComplete(Bind([this, choice] { view->Get(choice, false); }));
  }
  selecteatIndex = name == "lv1tapUI" ? kTapping : kDipping;
  Log(fmt::format("selecteatIndex==>{}", selecteatIndex));
  // Raised last: the routine waiting on it goes on to EnterChosenScene, which reads
  // selecteatIndex.
  view->_canGo = true;
}

void TapOrDip::EnterChosenScene() {
  Log("11111111");
  view->Get("eatbg", false);
  if (selecteatIndex == kTapping) Log("222222222");
  StartRoutine(selecteatIndex == kTapping ? MyTapToEat() : MyAsmrEat());
}

COMPONENT(TapOrDip, Component) { METHOD(OnDownSelecteat, OnButtonClick); }
