/*
 * Takes the eye shadow step from the girl's wave to a close-up of her lids and back. The ends of
 * her clips chain the outer stages, while in the close-up the scene's callbacks drive the work:
 * picking a shade dips the brush, and painting raises the coverage. The child may change shades
 * repeatedly; finishing with the brush or choosing no shade offers the next button, which leads to
 * MyMakeUp4. The shade picked last and the coverage are the state these callbacks share.
 */
#include "levels/level1/makeup.h"

#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/common/icon_number.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "shell/block_layer.h"
#include "tools/collision_trigger_tool.h"
#include "tools/scribble_tool.h"

namespace Level1 {
namespace {

constexpr float kCovered = 0.9f;
constexpr int kPraises = 23;

}  // namespace

void Makeup::MyMakeUp() {
  view->Get("makeuptable", true);
  Enter("42", 2, {"makeup_yanying", "lv1eat", "lv1eatpicboxs"});
  view->Get("makeup", true);
  Girl()->Show("eyeshadow_0s", lv1onchangeeyeshadowIndex);
  Act("eyeshadowanimation1", Bind([this] { Cover(Bind(&Makeup::MyMakeUp1_1)); }));
  // The cover that brought her in is let go while she waves, to make room for her and her table.
  StartRoutine(ForeseeCover(Girl()->CurrentClip()->length));
}

void Makeup::MyMakeUp1_1() {
  Log("MyMakeUp1_1MyMakeUp1_1MyMakeUp1_1");
  // Clears the lids for painting; MyMakeUp4 gives the worn shade its alpha back.
  for (NodeRef shade : view->Get("eyeshadow_0s")->Children()) Fade(shade, 0, 0.5f);
  ShowCloseUp(true);
  Act("closeeye", Bind([this] { view->ui->ShowBottomSecondBar(view->bi); }));
}

void Makeup::OnChangeEyeshadow(NodeRef icon) {
  const int shade = IconNumber(icon);
  // Whatever was covered of her lids still counts for the new shade.
  BeginPick(false);
  // Icon 0 means no shade and is stored as -1; icon 3 is stored as 3.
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
  co_await ParkBrush(0.3f);
  // It still holds the shade before, which she is not going to wear.
  ShowBrush(false);
  BlockLayer::Remove();
  OfferNext();
}

void Makeup::DipBrush(int shade) {
  Brush()->sourceTex = view->Get<Sprite>(fmt::format("yanyingstex{}", shade))->picture.texture;
  ShowBrush(true);
  // The brush is enabled in the callback and not before, so it does not paint on its way in.
  BringBrush(Bind([this] { Brush()->SetEnabled(true); }));
}

void Makeup::OneyebrushHover(Ref<CollisionTriggerTool> brush) {
  Swish(brush);
  // Finisheyebrush resets the coverage when it accepts it as complete, so a value this high here
  // is one it has not dealt with.
  if (Coverage()->Progress() >= kCovered) RestBrush();
}

void Makeup::RestBrush() {
  // Reset before the brush moves, or the next hover would send it to rest again.
  Coverage()->Reset();
  Log(fmt::format("{}", Coverage()->Progress()));
  ParkBrush(0.6f, Bind([this] { BringBrush(); }));
}

void Makeup::Finisheyebrush() {
  Log("FinisheyebrushFinisheyebrush");
  ++FinishTesIndex;
  OfferNext();
  if (Coverage()->Progress() >= kCovered) CompleteEyelids();
}

void Makeup::CompleteEyelids() {
  view->RotateMaTimer("makeup", 0.25f, 0.2f);
  Coverage()->Reset();
  Log(fmt::format("===  {}", Coverage()->Progress()));
  // The counter starts at 3 and is raised first, so the first praise is "award5"; at 22 it is
  // "award23", and at 23 it wraps to "award1".
  Fill(fmt::format("award{}", FinishTesIndex % kPraises + 1));
}

void Makeup::OfferNext() { view->ShowNextBtnMask(Bind(&Makeup::MyMakeUp4)); }

void Makeup::MyMakeUp4() {
  ShowBrush(false);
  PutAway();
  ShowCloseUp(false);
  // With no shade picked the slot may have no display, and there is nothing to restore.
  if (const NodeRef worn = Girl()->FindSlot("eyeshadow_0s")->Display()) worn->Get<Sprite>()->SetAlpha(1);
  view->PlayBigParticle("millove", {0, -1.6f});
  view->VoSound("118");
  ForeseeComingBack();
  Act("eyeshadowanimation2", Bind(&Makeup::ComeBack));
}

void Makeup::ShowCloseUp(bool isClose) {
  view->Get("makeup_yanying", isClose);
  // The girl's own eye shadow and the close-up's painted lids are never both switched on here.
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
  // The clip must not loop, as its end is what starts the next stage.
  Girl()->Play(clip, {.loop = false, .fade = 0, .onEnd = std::move(onEnd)});
}

Ref<Rig> Makeup::Girl() const { return view->Get<Rig>("makeup"); }

COMPONENT(Makeup, PaintedMakeup) { METHOD(OnChangeEyeshadow, OneyebrushHover, Finisheyebrush); }

}  // namespace Level1
