#include "levels/level1/eating.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "levels/level1/chooser.h"
#include "painting/display_sprite_frames.h"
#include "painting/render_texture_painter.h"
#include "painting/rig_extensions.h"
#include "shell/audio_manager.h"

namespace Level1 {

struct BiteEating::Bite {
  const char* point;
  const char* eatClip;
  const char* endClip;
  const char* voice;
  bool isCelebrated = false;
};

using GameUtils::SpineExtensions::PlayAnimation;

Routine BiteEating::MyEat() {
  view->Hide({"makeuptable", "makeup"});
  DressTreat();
  AudioManager::Instance()->PlayBgMusic("vocal/bgm4");
  movelv1eatpicboxIndex = movelv1eatpic2boxIndex = 0;
  view->HideMoveHand();
  co_await Seconds(0.01f);
  view->eatPicPop->SetActive(true);
  co_await Seconds(0.01f);
  LayTable();
  serving_ = StartRoutine(Serve());
}

void BiteEating::DressTreat() {
  const auto treat = view->Get<Rig>("lv1dec", true);
  treat->Show("color_0s", view->lv1onchangecolorIndex);
  treat->Show("plate_0s", view->lv1onchangeplateIndex);
  treat->Show("unicorn_0s", view->lv1onchangeunicornIndex);
}

void BiteEating::LayTable() {
  view->Show({"lv1eatpicboxs", "lv1eatpic2"});
  ShowChosenPlate("lv1eatpic_plate");
  view->eatPic->SetActive(true);
  view->eatPicPop->SetActive(false);
  view->Get("lv1dec", false);
  Lv1Eat->GetNode()->SetActive(true);
  painterCanvaslv1box->ResetCanvas();
}

Routine BiteEating::Serve() {
  co_await MoveX(view->Get("lv1eatpicboxs"), 0, 0.6f);
  co_await Seconds(0.5f);
  view->VoSound("eat1");
  Offer("lv1eatpic2box");
}

void BiteEating::Offer(const NodeOrName& box, bool withHint) {
  view->OpenSpriteDragAndCollider(box);
  if (withHint) view->ShowMoveHand(box, "lv1eatmouth");
}

void BiteEating::CallOff() {
  serving_.Stop();
  view->HideMoveHand();
  view->ClearSpriteDragAndCollider("lv1eatpicbox");
  view->ClearSpriteDragAndCollider("lv1eatpic2box");
}

Routine BiteEating::Movelv1eatpic2box(NodeRef box, NodeRef mouth) {
  static constexpr std::array kBites{Bite{"lv1eatpic2pos1", "lv3_eat", "lv3_end", "mood4"},
                                     Bite{"lv1eatpic2pos2", "lv4_eat", "lv4_end", "mood5", true}};
  const Bite bite = kBites.at(movelv1eatpic2boxIndex++);
  co_await TakeBite(bite, box, mouth, painterCanvaslv1pic2box);
  if (movelv1eatpic2boxIndex == 1) {
    co_await Seconds(3.8f);
    co_return Offer(box);
  }
  co_await Seconds(3.2f);
  view->VoSound("eat2");
  Offer("lv1eatpicbox");
}

Routine BiteEating::Movelv1eatpicbox(NodeRef box, NodeRef mouth) {
  static constexpr std::array kBites{Bite{"lv1eatpicboxpos1", "lv1_eat", "lv1_end", "giggle_3"},
                                     Bite{"lv1eatpicboxpos2", "lv2_eat", "lv2_end", "mood3", true}};
  ++movelv1eatpicboxIndex2;
  const Bite bite = kBites.at(movelv1eatpicboxIndex++);
  co_await TakeBite(bite, box, mouth, painterCanvaslv1box);
  if (movelv1eatpicboxIndex == 2) co_return co_await EndMeal();
  co_await Seconds(3.8f);
  Offer(box, movelv1eatpicboxIndex2 < 4);
}

Routine BiteEating::TakeBite(Bite bite, NodeRef box, NodeRef mouth, Ref<RenderTexturePainter> canvas) {
  // Tapping the treat away in mid-meal would start a second ending beside this one.
  view->eatPic->Find("EatTool")->SetActive(false);
  view->TakeFromHand(box);
  Chew(bite.eatClip, bite.endClip, Bind([this, bite] { React(bite); }));
  co_await Move(box, mouth->Position() + Vec3(0, 0.3f, 0), 0.25f);
  BiteOff(canvas, bite.point);
  co_await Seconds(0.4f);
  box->Get<SpriteDrag>()->BackPosition();
}

void BiteEating::Chew(std::string_view eatClip, std::string_view endClip, Action reaction) {
  PlayAnimation(Lv1Eat, eatClip, Bind([this, reaction, endClip = std::string(endClip)] {
                  reaction();
                  PlayAnimation(Lv1Eat, endClip, Bind([this] { PlayAnimation(Lv1Eat, "standby", true); }));
                }));
}

void BiteEating::BiteOff(Ref<RenderTexturePainter> canvas, const NodeOrName& point) {
  view->VoSound("eat_1");
  canvas->ClickDraw(Camera::Main()->WorldToScreen(view->Get(point)->Position()));
  view->Get<Particles>("bite_crumbs")->Play();
}

void BiteEating::React(const Bite& bite) {
  view->VoSound(bite.voice);
  if (bite.isCelebrated) PlayBigParticle();
  PlayEatPar();
}

Routine BiteEating::EndMeal() {
  co_await MoveX(view->Get("lv1eatpicboxs"), -7, 0.6f);
  painterCanvaslv1box->ResetCanvas();
  painterCanvaslv1pic2box->ResetCanvas();
  co_await Seconds(3);
  Sibling<Chooser>()->ComeBack();
}

void BiteEating::ShowChosenPlate(const NodeOrName& plate) {
  view->Get<DisplaySpriteFrames>(plate, true)->displayIndex = view->lv1onchangeplateIndex;
}

void BiteEating::PlayEatPar() {
  eatmouthIndex = eatmouthIndex % 6 + 1;
  view->Get<Particles>(fmt::format("eatmouth_p{}", eatmouthIndex))->Play();
  view->VoSound("magic2");
}

void BiteEating::PlayBigParticle() {
  view->PlayBigParticle(fmt::format("par{}", ++playbigIndex % 6 + 1), {}, false);
  Log(fmt::format("((playbigIndex / 2) % 7 + 1)====>{}", playbigIndex / 2 % 7 + 1));
}

COMPONENT(BiteEating, Component) {
  FIELD(Lv1Eat, painterCanvaslv1box, painterCanvaslv1pic2box);
  METHOD(Movelv1eatpic2box, Movelv1eatpicbox);
}

}  // namespace Level1
