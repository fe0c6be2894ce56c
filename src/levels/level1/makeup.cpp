#include "levels/level1/makeup.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/common/icon_number.h"
#include "levels/level1/chooser.h"
#include "painting/mask_cross_fade.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "shell/audio_manager.h"
#include "shell/block_layer.h"
#include "tools/collision_trigger_tool.h"
#include "tools/scribble_tool.h"

namespace Level1 {
namespace {

constexpr float kCovered = 0.9f;
constexpr int kPraises = 23;
constexpr float kBarExitSeconds = 0.8f;
constexpr const char* kWorkingSpot = "eyebrushpos1";
constexpr const char* kParkingSpot = "eyebrushpos2";

}  // namespace

void Makeup::MyMakeUp() {
  view->Get("makeuptable", true);
  view->Hide({"makeup_yanying", "lv1eat", "lv1eatpicboxs"});
  AudioManager::Instance()->PlayBgMusic("vocal/bgm5", true);
  view->VoSound("42");
  view->ExChangeBG(2);
  view->Get("makeup", true);
  Girl()->Show("eyeshadow_0s", lv1onchangeeyeshadowIndex);
  Act("eyeshadowanimation1",
      Bind([this] { MaskCrossFade::Instance()->CrossFade(Bind(&Makeup::MyMakeUp1_1), {}, 0.5f); }));
}

void Makeup::MyMakeUp1_1() {
  Log("MyMakeUp1_1MyMakeUp1_1MyMakeUp1_1");
  for (NodeRef shade : view->Get("eyeshadow_0s")->Children()) Fade(shade, 0, 0.5f);
  ShowCloseUp(true);
  Act("closeeye", Bind([this] { view->ui->ShowBottomSecondBar(view->bi); }));
}

void Makeup::OnChangeEyeshadow(NodeRef icon) {
  const int shade = IconNumber(icon);
  view->ClearNextAndBeforBtns();
  Eyelids()->ResetCanvas();
  lv1onchangeeyeshadowIndex = shade == 0 ? kNoShade : shade;
  Girl()->Show("eyeshadow_0s", lv1onchangeeyeshadowIndex);
  if (shade == 0) {
    StartRoutine(PutBrushAway());
  } else {
    DipBrush(shade);
  }
}

Routine Makeup::PutBrushAway() {
  BlockLayer::Show();
  view->HideMoveHand();
  co_await MoveBrush(kParkingSpot, 0.3f);
  // It still holds the shade before, which she is not going to wear.
  ShowBrush(false);
  BlockLayer::Remove();
  OfferNext();
}

void Makeup::DipBrush(int shade) {
  Brush()->sourceTex = view->Get<Sprite>(fmt::format("yanyingstex{}", shade))->picture.texture;
  ShowBrush(true);
  MoveBrush(kWorkingSpot, 0.6f).OnComplete(Bind([this] {
    Brush()->SetEnabled(true);
    Brush()->OpenDrag();
  }));
}

void Makeup::OneyebrushHover(Ref<CollisionTriggerTool> brush) {
  const auto swish = brush->Sibling<AudioSource>();
  if (!swish->IsPlaying()) swish->Play();
  if (Coverage()->Progress() >= kCovered) StartRoutine(RestBrush(brush));
}

Routine Makeup::RestBrush(Ref<CollisionTriggerTool> brush) {
  Coverage()->Reset();
  Log(fmt::format("{}", Coverage()->Progress()));
  brush->SetDragEnable(false);
  co_await MoveBrush(kParkingSpot, 0.6f);
  co_await MoveBrush(kWorkingSpot, 0.6f);
  brush->SetDragEnable(true);
}

void Makeup::Finisheyebrush() {
  Log("FinisheyebrushFinisheyebrush");
  ++FinishTesIndex;
  OfferNext();
  if (Coverage()->Progress() >= kCovered) CompleteEyelids();
}

void Makeup::CompleteEyelids() {
  view->RotateMaTimer("makeup", 0.25f, 0.2f);
  view->VoSound(fmt::format("award{}", FinishTesIndex % kPraises + 1));
  Coverage()->Reset();
  Log(fmt::format("===  {}", Coverage()->Progress()));
  Eyelids()->FillCanvas();
  Brush()->CancelDrag();
  MoveBrush(kParkingSpot, 0.6f);
  // Not at the end of that trip, which a grab cuts short.
  StartRoutine(view->DelayCallBack(0.6f, Bind([this] { Brush()->m_SendComplete = false; })));
}

void Makeup::OfferNext() { view->ShowNextBtnMask(Bind(&Makeup::MyMakeUp4)); }

void Makeup::MyMakeUp4() {
  PutMakeupAway();
  ShowCloseUp(false);
  if (const NodeRef worn = Girl()->FindSlot("eyeshadow_0s")->Display()) worn->Get<Sprite>()->SetAlpha(1);
  view->PlayBigParticle("millove", {0, -1.6f});
  view->VoSound("118");
  Act("eyeshadowanimation2", Bind([this] { Sibling<Chooser>()->ComeBack(); }));
}

void Makeup::PutMakeupAway() {
  ShowBrush(false);
  view->ui->HideBottomSecondBar(false);
  // The bar outlasts the cross-fade, and a shade tapped on its way out would bring the brush back.
  BlockLayer::Show();
  BlockLayer::Remove(kBarExitSeconds);
}

void Makeup::ShowCloseUp(bool isClose) {
  view->Get("makeup_yanying", isClose);
  view->Get("eyeshadow_0s", !isClose);
  const NodeRef girl = view->Get("makeup");
  girl->SetPosition({0.35f, isClose ? -7 : -1.88f, 0});
  girl->SetLocalScale(isClose ? 2 : 1);
}

void Makeup::ShowBrush(bool isShown) {
  view->Get("eyebrush", isShown);
  view->Get("lid_outlines", isShown);
}

void Makeup::Act(std::string_view clip, Action onEnd) {
  Girl()->Play(clip, {.loop = false, .fade = 0, .onEnd = std::move(onEnd)});
}

Tween Makeup::MoveBrush(const std::string& spot, float seconds) {
  brushTrip_.Kill();
  return brushTrip_ = Move(view->Get("eyebrush"), Vec2(view->Get(spot)->Position()), seconds);
}

Ref<Rig> Makeup::Girl() const { return view->Get<Rig>("makeup"); }

Ref<ScribbleTool> Makeup::Brush() const { return view->Get("eyebrush")->Get<ScribbleTool>(); }

Ref<RenderTexturePainter> Makeup::Eyelids() const {
  return view->Get("makeup_yanying")->Get<RenderTexturePainter>();
}

Ref<PaintCompleteChecker> Makeup::Coverage() const { return Eyelids()->Sibling<PaintCompleteChecker>(); }

COMPONENT(Makeup, Component) { METHOD(OnChangeEyeshadow, OneyebrushHover, Finisheyebrush); }

}  // namespace Level1
