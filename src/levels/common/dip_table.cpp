/*
 * Runs the visits to the sauce cups, in which a piece is dipped, fed and replaced. FeedingDip
 * resets the table and OfferDip enables the drag; a drop then enters Moveeatpic1_1box, which
 * starts Dip for a cup or Feed for the mouth and keeps the running one in `turn_`. Dip closes the
 * cups and opens the mouth, while Feed closes the mouth and ends in BringFreshPiece, which opens
 * the cups, so the two alternate. `eatfaceIndex` carries the sauce from the dip to the feed and to
 * React.
 */
#include "levels/common/dip_table.h"

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/common/chew.h"
#include "levels/common/tap_or_dip.h"
#include "levels/common/tray_meal.h"
#include "painting/display_sprite_frames.h"
#include "painting/render_texture_painter.h"
#include "painting/rig_extensions.h"

namespace {

struct Sauce {
  std::string_view cup, dipVoice, eatClip, endClip, tasteVoice;
};

// In the order of the frames of "eatPic1_1color".
enum { kChili, kChocolate, kMustard };
// The position in this table is also the displayed frame and the enum's value, so all three must
// change together.
constexpr std::array kSauces{Sauce{"chilicup", "143", "3_eat_chillisauce", "3_lv1end_chillisauce", "144"},
                             Sauce{"chocolatecup", "139", "1_eat_chocolate", "1_lv1end_chocolate", "140"},
                             Sauce{"mustardcup", "141", "2_eat_mustard", "2_lv1end_mustard", "142"}};
constexpr std::string_view kMouth = "lv3eatbox";

}  // namespace

Ref<TrayMeal> DipTable::Meal() const { return Sibling<TrayMeal>(); }

Routine DipTable::FeedingDip() {
  // The last visit may have been left in the middle of a dip or a feed, whose routine would go on
  // moving the piece after the reset.
  turn_.Stop();
  view->eatPic->SetActive(false);
  view->ui->HideBottomSecondBar(false);
  Meal()->eater->GetNode()->SetActive(true);
  view->eatPicPop->SetActive(true);
  co_await Seconds(0.2f);
  view->eatPicPop->SetActive(false);
  LayTable();
  StartAfresh();
  co_await OfferDip();
}

Routine DipTable::OfferDip() {
  view->Get("cups", true);
  view->RotateMa("eatpic1_1box", 5);
  view->RotateMa("chilicup", 5);
  co_await Seconds(0.3f);
  view->RotateMa("chocolatecup", 5);
  co_await Seconds(0.3f);
  view->RotateMa("mustardcup", 5);
  co_await Seconds(0.8f);
  view->OpenSpriteDragAndCollider("eatpic1_1box");
  view->VoSound("138");
  if (++MyAsmrEatIndex == 1) view->ShowMoveHand("eatpic1_1box", "chilicup");
  if (wayOn_ == WayOn::ByNext) Sibling<TapOrDip>()->ShowWayOn();
}

void DipTable::StartAfresh() {
  const NodeRef tray = view->Get("eatpic1_1boxs");
  const NodeRef piece = view->Get("eatpic1_1box");
  const auto sauce = view->Get<Sprite>("eatPic1_1color");
  // Running tweens end first, since they would overwrite the positions and the alpha set below.
  for (TweenTarget target : {TweenTarget(tray), TweenTarget(piece), TweenTarget(sauce)}) KillTweens(target);
  tray->SetLocalPosition(Vec3(0));
  view->ClearSpriteDragAndCollider(piece);
  piece->Get<SpriteDrag>()->BackPosition();
  eatPic1_1->Get<RenderTexturePainter>()->ResetCanvas();
  sauce->SetAlpha(0);
  // With the cups open and the mouth hidden, a piece can't be fed undipped.
  OpenCups(true);
  view->Get(kMouth, false);
  GameUtils::SpineExtensions::PlayAnimation(Meal()->eater, "standby", true);
  // Only this visit's count restarts; the count of drops runs on, so the first drop's hint is not
  // repeated.
  moveeatpic1_1boxeatIndex = 0;
}

void DipTable::OpenCups(bool open) {
  for (const Sauce& sauce : kSauces) view->SetCollider(sauce.cup, open);
}

void DipTable::Moveeatpic1_1box(NodeRef piece, NodeRef target) {
  Log("g2.name " + target->name);
  view->TakeFromHand(piece);
  ++moveeatpic1_1boxeatIndex2;
  turn_ = StartRoutine(target->name == kMouth ? Feed(piece, target) : Dip(piece, target));
}

Routine DipTable::Dip(NodeRef piece, NodeRef cup) {
  Log("22222");
  const bool isFirstDrop = moveeatpic1_1boxeatIndex2 == 1;
  // The cup's name gives its place in the table: "mustardcup" gives 2. The target must be a listed
  // cup, as a miss gives 3, past the end.
  eatfaceIndex = std::ranges::find(kSauces, cup->name, &Sauce::cup) - kSauces.begin();
  if (eatfaceIndex == kMustard) Log("播放了 ========= 141");  // "Played"
  if (!isFirstDrop) view->VoSound(kSauces.at(eatfaceIndex).dipVoice);
  // They stay closed until a fresh piece comes, so a piece takes one sauce.
  OpenCups(false);
  co_await Soak(piece, cup);

  view->VoSound("drop_fruit", 0.2f);
  piece->Get<SpriteDrag>()->BackPosition();
  co_await Seconds(0.4f);
  view->RotateMa(piece, 5);
  view->PlayBigParticle("TapPart", piece->Position() + Vec3(0, 1, 0));
  co_await Seconds(0.8f);

  // With this panel up the dip ends here, and neither the drag nor the mouth is opened.
  if (view->Get("lv1asmrUI")->IsActiveSelf()) co_return;
  view->OpenSpriteDragAndCollider(piece);
  if (isFirstDrop) view->ShowMoveHand(piece, kMouth);
  view->Get(kMouth, true);
}

Routine DipTable::Soak(NodeRef piece, NodeRef cup) {
  view->Get<DisplaySpriteFrames>("eatPic1_1color")->displayIndex = eatfaceIndex;
  RotateLocal(piece, -160, 0.2f);
  co_await Move(piece, cup->Position() + Vec3(-0.4f, 2.4f, -1), 0.2f);
  for (float delay : {0.0f, 0.5f, 1.0f}) view->VoSound("add_color", delay);
  Fade(view->Get("eatPic1_1color"), 1, 1.5f);
  co_await MoveY(piece, 0.3f, 0.5f).Relative().Yoyo(3);
  co_await RotateLocal(piece, 0, 0.2f);
}

Routine DipTable::Feed(NodeRef piece, NodeRef mouth) {
  Log("11111111");
  Log(fmt::format("{}eatfaceIndex", eatfaceIndex));
  if (eatfaceIndex == kMustard) Log("eatfaceIndex == 2eatfaceIndex == 2");
  ++moveeatpic1_1boxeatIndex;
  // Hidden at once, so the piece can't enter the mouth again as it flies in.
  mouth->SetActive(false);
  // Not awaited: she eats while the piece flies in and shrinks, and React runs when the eating
  // clip ends.
  Chew(*this, Meal()->eater, kSauces.at(eatfaceIndex).eatClip, kSauces.at(eatfaceIndex).endClip,
       Bind(&DipTable::React));
  co_await Move(piece, mouth->Position() + Vec3(0, 0, -1), 0.2f);

  Meal()->BiteOff(eatPic1_1->Get<RenderTexturePainter>(), "eatPic1_1pos1");
  Fade(view->Get("eatPic1_1color"), 0, 0.01f);
  co_await Seconds(0.3f);
  co_await Scale(piece, 0.0f, 0.2f);

  piece->SetActive(false);
  view->Get<DisplaySpriteFrames>("eatPic1_1color")->displayIndex = -1;
  piece->Get<SpriteDrag>()->BackPosition();
  Meal()->PlayEatPar();
  co_await BringFreshPiece(piece);
}

void DipTable::React() {
  view->VoSound(kSauces.at(eatfaceIndex).tasteVoice);
  if (eatfaceIndex == kChocolate) Log("播放了 ========= 143");
  // Chili alone goes past this, to the flames and its own two sounds.
  if (eatfaceIndex != kChili) return Meal()->PlayBigParticle();
  for (const char* fire : {"eatfirep", "eatfirep1"}) view->Get<Particles>(fire)->Play();
  for (const char* sound : {"chili", "chili_fire"}) view->VoSound(sound);
}

Routine DipTable::BringFreshPiece(NodeRef piece) {
  const NodeRef tray = view->Get("eatpic1_1boxs");
  // The picture is made whole while the tray stands aside at x -6, and the tray comes back to 0 as
  // the new piece grows.
  co_await MoveLocal(tray, Vec3(-6, 0, 0), 0.5f);
  eatPic1_1->SetActive(true);
  eatPic1_1->Get<RenderTexturePainter>()->ResetCanvas();
  co_await Seconds(3.5f);
  // The count is 1 only after the first piece of a visit, so Next is brought once.
  if (moveeatpic1_1boxeatIndex == 1) view->ShowNextBtn(Bind([this] { Sibling<TapOrDip>()->Tes(); }));
  co_await Seconds(0.5f);

  view->VoSound("137");
  Scale(view->Get(piece, true), 1.0f, 0.3f);
  co_await MoveLocalX(tray, 0, 0.6f);
  view->OpenSpriteDragAndCollider(piece);
  OpenCups(true);
}

COMPONENT(DipTable, Component) {
  FIELD(eatPic1_1);
  METHOD(Moveeatpic1_1box);
}
