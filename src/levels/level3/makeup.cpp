#include "levels/level3/makeup.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"
#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/common/icon_number.h"
#include "levels/level3/decorating.h"
#include "levels/level3/game_view_controller.h"
#include "painting/display_sprite_frames.h"
#include "shell/block_layer.h"

namespace Level3 {
namespace {

constexpr const char* kGirl = "makeup";
/// Her lashes on her shut eyes: child n is style n, and child 0 her own.
constexpr const char* kShutLashes = "closeeye_0_0";
/// Her lashes on her open eyes, in each way that she opens them.
constexpr const char* kOpenLashes = "eyelash_0_1";
constexpr const char* kBrush = "eyelashbrush";
constexpr const char* kEye = "eyelashpos";
constexpr const char* kWorkingSpot = "eyelashbrushpos1";
constexpr const char* kParkingSpot = "eyelashbrushpos2";
constexpr int kOwnLashes = 0;

/// Her face fills the screen, with her eyes above the bar.
constexpr Vec3 kCloseUp{0, -7.88f, 0};
constexpr float kCloseUpScale = 1.9f;
constexpr Vec3 kAtTable{0, -1.88f, 0};

constexpr float kTripSeconds = 0.6f;
constexpr float kSwapSeconds = 0.01f;
/// Where the wand's head lies, from the wand.
constexpr Vec3 kHeadToWand{0.65f, 0.8f, -0.1f};
constexpr float kStrokeLength = 1.1f;
constexpr float kStrokeSeconds = 0.6f;
/// Out, back and out again.
constexpr int kStrokeLegs = 3;

}  // namespace

void Makeup::MyMakeUp() {
  makeuparm = view->Get<Rig>(kGirl);
  Wear(onchangeeyelashIndex);
  Enter("110", 3, {"lv3eat", "lv3eatpicboxs"});
  Log("MyMakeUpMyMakeUp");
  // The wand is the one that the child gave her candy mascara.
  view->Get(kBrush)->Get<DisplaySpriteFrames>()->displayIndex =
      Sibling<GameViewController>()->lv3onchangebrushIndex;
  view->Get(kGirl, true);
  makeuparm->Play("Unicorn mascara_1", {.loop = false, .fade = 0, .onEnd = Bind([this] {
                                                                    makeuparm->Loop("standby");
                                                                    Cover(Bind(&Makeup::MyMakeUp1));
                                                                  })});
}

void Makeup::MyMakeUp1() {
  makeuparm = view->Get<Rig>(kGirl);
  makeuparm->Show(kShutLashes, kOwnLashes);
  const NodeRef girl = view->Get(kGirl, true);
  MoveLocal(girl, kCloseUp, kSwapSeconds);
  Scale(girl, kCloseUpScale, kSwapSeconds);
  view->Get(kShutLashes, true);
  // Her eyes stay shut until the makeup is over.
  makeuparm->Play(
      "closeeye",
      {.loop = false, .fade = 0, .onEnd = Bind([this] { view->ui->ShowBottomSecondBar(view->bi); })});
}

void Makeup::OnChangeEyelash(NodeRef t) {
  BlockLayer::Show();
  view->ClearNextAndBeforBtns();
  view->HideMoveHand();
  // Until it is home again it cannot be grabbed.
  view->ClearSpriteDragAndCollider(kBrush);
  const int style = IconNumber(t);
  onchangeeyelashIndex = style;
  Wear(style);
  ShowOnShutEyes(style);
  const NodeRef brush = view->Get(kBrush);
  if (style == kOwnLashes) {
    if (!brush->IsActiveSelf()) {
      BlockLayer::Remove();
      return OfferNext();
    }
    Move(brush, Vec2(view->Get(kParkingSpot)->Position()), kTripSeconds).OnComplete(Bind([this] {
      BlockLayer::Remove();
      OfferNext();
    }));
    return;
  }
  brush->SetActive(true);
  Move(brush, Vec2(view->Get(kWorkingSpot)->Position()), kTripSeconds).OnComplete(Bind([this] {
    BlockLayer::Remove();
    view->OpenSpriteDragAndCollider(kBrush);
    view->ShowMoveHand(kBrush, kEye);
  }));
}

// A style shows on her shut eyes only once it has been brushed on.
void Makeup::ShowOnShutEyes(int style) {
  for (NodeRef lashes : view->Get(kShutLashes)->Children()) {
    const bool isShown = style == kOwnLashes && lashes->SiblingIndex() == kOwnLashes;
    if (isShown) lashes->SetActive(true);
    Fade(lashes, isShown ? 1 : 0, kSwapSeconds);
  }
}

Routine Makeup::Moveeyelashbrush(NodeRef g1, NodeRef g2) {
  view->TakeFromHand(g1->name);
  BlockLayer::Show();
  const NodeRef worn = view->Get(kShutLashes)->Child(onchangeeyelashIndex);
  worn->SetActive(true);
  const NodeRef brush = view->Get(g1->name);
  co_await Move(brush, view->Get(g2->name)->Position() + kHeadToWand, 0.2f);
  view->VoSound("brush");
  const NodeRef sparkle = view->Get("eyep");
  sparkle->Get<Particles>()->Play();
  sparkle->Get<AudioSource>()->Play();
  MoveX(brush, brush->Position().x + kStrokeLength, kStrokeSeconds).Yoyo(kStrokeLegs).OnComplete(Bind([this] {
    Sibling<Decorating>()->PlayZhuangshi2();
  }));
  co_await Fade(worn, 1, kStrokeSeconds * kStrokeLegs);
  co_await Move(brush, Vec2(view->Get(kParkingSpot)->Position()), 0.3f);
  BlockLayer::Remove();
  OfferNext();
}

Routine Makeup::MyMakeUp4() {
  view->ui->HideBottomSecondBar(false);
  view->Get(kShutLashes, false);
  const NodeRef girl = view->Get(kGirl);
  Scale(girl, 1, kSwapSeconds);
  girl->SetPosition(kAtTable);
  makeuparm = view->Get<Rig>(kGirl);
  makeuparm->Play("Unicorn mascara_2",
                  {.loop = false, .fade = 0, .onEnd = Bind([this] { makeuparm->Loop("standby"); })});
  ForeseeComingBack();
  co_await Seconds(2);
  ComeBack();
}

void Makeup::Wear(int style) {
  for (const Ref<Slot>& lashes : view->Get(kGirl)->GetAllInChildren<Slot>(true)) {
    if (lashes->GetNode()->name == kOpenLashes) lashes->SetDisplayIndex(style);
  }
}

void Makeup::OfferNext() {
  view->ShowNextBtnMask(Bind([this] { StartRoutine(MyMakeUp4()); }));
}

COMPONENT(Makeup, MakeupEnding) { METHOD(OnChangeEyelash, Moveeyelashbrush); }

}  // namespace Level3
