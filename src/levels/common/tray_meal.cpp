/*
 * Feeds a treat of two pieces from a tray, bite by bite, with each bite played from a Drop record.
 * Offer opens a piece, Feed picks its next record when it reaches the mouth, and TakeBite plays
 * that through the approach, Arrive and the way back. After that, FollowOn offers a piece again or
 * EndMeal clears the tray. bitesInMeal_ picks the record and starts anew with each meal, while
 * bitesInAllMeals_ isn't touched by StartMeal and decides how long hints are given.
 */
#include "levels/common/tray_meal.h"

#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "levels/common/big_particles.h"
#include "levels/common/bite_stamp.h"
#include "levels/common/chew.h"
#include "levels/common/decoration_pages.h"
#include "levels/common/ending_chooser.h"
#include "painting/render_texture_painter.h"
#include "painting/rig_extensions.h"
#include "shell/audio_manager.h"

namespace {

constexpr float kApproachSeconds = 0.25f;
constexpr float kTraySeconds = 0.6f;

}  // namespace

using GameUtils::SpineExtensions::PlayAnimation;

void TrayMeal::StartMeal() { bitesInMeal_ = {}; }

Routine TrayMeal::SitDown(NodeRef photographer) {
  AudioManager::Instance()->PlayBgMusic("vocal/bgm4");
  StartMeal();
  view->HideMoveHand();
  co_await Seconds(0.01f);
  photographer->SetActive(true);
  co_await Seconds(0.01f);
  LayTable();
  Schedule(Serve());
}

// One handle is kept, that of the latest routine, and it is the one CallOff stops.
void TrayMeal::Schedule(Routine routine) { pending_ = StartRoutine(std::move(routine)); }

void TrayMeal::Offer(int piece, bool withHint) {
  const char* box = tray_.pieces.at(piece).name;
  view->OpenSpriteDragAndCollider(box);
  if (withHint) view->ShowMoveHand(box, tray_.mouth);
}

void TrayMeal::CallOff() {
  pending_.Stop();
  view->HideMoveHand();
  // Which piece is on offer isn't recorded, so all of them are closed.
  for (const Piece& piece : tray_.pieces) view->ClearSpriteDragAndCollider(piece.name);
}

void TrayMeal::Feed(int piece, NodeRef box, NodeRef mouth) {
  // A tweened way home has begun with the release: the piece stays where it was let go.
  KillTweens(box);
  view->TakeFromHand(box);
  const std::span<const Drop> drops = tray_.pieces.at(piece).drops;
  // With three drops, the counts 0, 1 and 2 each give a bite; at 3 the piece is only locked, and
  // nothing is scheduled.
  if (bitesInMeal_.at(piece) >= std::ssize(drops)) return Log(fmt::format("{} is eaten up", box->name));
  // The first bite takes drops[0] and leaves the count at 1. TakeBite holds this record by
  // reference across its waits, so the tray's drops must stay in place while a bite runs.
  const Drop& drop = drops[bitesInMeal_[piece]++];
  ++bitesInAllMeals_[piece];
  Schedule(TakeBite(piece, drop, box, mouth));
}

Routine TrayMeal::TakeBite(int piece, const Drop& drop, NodeRef box, NodeRef mouth) {
  // Tapping the treat away in mid-meal would start a second ending beside this one.
  view->eatPic->Find("EatTool")->SetActive(false);
  // The chewing isn't awaited: it runs beside the approach, and the reaction comes from its
  // callback, not from the steps below.
  Chew(*this, eater, drop.eatClip, drop.endClip, Bind([this, &drop] { React(drop.reaction); }));
  TurnTo(box, drop.turn);
  co_await Move(box, mouth->Position() + drop.offset, kApproachSeconds);
  co_await Arrive(drop.arrival, piece == 0 ? firstCanvas : secondCanvas);
  co_await Seconds(drop.pause);

  const Tween back = TurnTo(box, drop.back);
  box->Get<SpriteDrag>()->BackPosition();
  // The last bite waits for the piece to turn back before the tray moves. The follow-up's delay
  // and voice play no part on this path.
  if (drop.followUp.then == Then::EndOfMeal) {
    co_await back;
    co_return co_await EndMeal();
  }
  co_await Seconds(drop.followUp.delay);
  FollowOn(piece, drop.followUp);
}

Routine TrayMeal::Arrive(const Arrival& arrival, Ref<RenderTexturePainter> canvas) {
  // A marker means a bite stamped into the canvas, which takes no time; otherwise a whole layer
  // shrinks away in 1.5 s. With a drop's pause of 0.5, the piece thus starts back 0.5 s or 2 s
  // after it arrives. For a layer "sauce" the sparkle is "sauce_p".
  if (arrival.marker) co_return BiteOff(canvas, arrival.marker, arrival.voice);
  view->VoSound(arrival.voice);
  const NodeRef sparkle = view->Get(fmt::format("{}_p", arrival.layer), true);
  co_await Scale(view->Get(arrival.layer), 0.0f, 1.5f);
  sparkle->SetActive(false);
}

Tween TrayMeal::TurnTo(NodeRef box, const Turn& turn) {
  switch (turn.space) {
    case Space::World:
      return Rotate(box, turn.degrees, turn.seconds);
    case Space::Local:
      return RotateLocal(box, turn.degrees, turn.seconds);
    case Space::None:
      break;
  }
  return {};
}

void TrayMeal::FollowOn(int piece, const FollowUp& followUp) {
  if (followUp.voice) view->VoSound(followUp.voice);
  // 1 - piece turns 0 into 1 and 1 into 0, which holds for two pieces only.
  if (followUp.then == Then::OtherPiece) return Offer(1 - piece);
  // Zero means a hint every time. Feed has already counted the bite just taken, so a limit of 3
  // gives the hint after the first and second bites and none from the third on.
  Offer(piece, followUp.hintWhileFewerThan == 0 || bitesInAllMeals_.at(piece) < followUp.hintWhileFewerThan);
}

Routine TrayMeal::EndMeal() {
  const NodeRef tray = view->Get(tray_.name);
  Sibling<EndingChooser>()->Foresee();
  co_await MoveX(tray, tray_.awayX, kTraySeconds);
  if (tray_.layer) Scale(view->Get(tray_.layer), tray_.layerScale, 0.01f);
  // The canvases are made whole between the two moves, while the tray is away. Without a
  // `comesBack` the tray stays there.
  for (const char* picture : tray_.pictures) view->Get(picture)->Get<RenderTexturePainter>()->ResetCanvas();
  if (tray_.comesBack) co_await MoveX(tray, *tray_.comesBack, kTraySeconds);
  co_await Seconds(tray_.chooserAfter);
  // The counts are cleared before MealOver and the chooser, so a meal started from either begins
  // with the first drop.
  StartMeal();
  MealOver();
  Sibling<EndingChooser>()->ComeBack();
}

void TrayMeal::BiteOff(Ref<RenderTexturePainter> canvas, const NodeOrName& point, std::string_view voice) {
  view->VoSound(voice);
  StampBite(*canvas, view->Get(point));
  view->Get<Particles>("bite_crumbs")->Play();
}

void TrayMeal::React(const Reaction& reaction) {
  view->VoSound(reaction.voice);
  if (reaction.bigParticle) PlayBigParticle();
  if (reaction.praise) PlayZhuangshi2();
  if (reaction.wink) view->VoSound("wink", 0.5f);
  PlayEatPar();
}

void TrayMeal::PlayEatPar() {
  // Keeps the index within 1 to 6: 0 gives 1, 5 gives 6, and 6 goes round to 1.
  eatmouthIndex = eatmouthIndex % 6 + 1;
  view->Get<Particles>(fmt::format("eatmouth_p{}", eatmouthIndex))->Play();
  view->VoSound("magic2");
}

void TrayMeal::PlayBigParticle() {
  PlayNextBigParticle(*view, playbigIndex, manners_.bigParticleSound);
  Log(fmt::format("par{} ((playbigIndex / 2) % 7 + 1)====>{}", playbigIndex % 6 + 1,
                  playbigIndex / 2 % 7 + 1));
}

void TrayMeal::PlayZhuangshi2() { Sibling<DecorationPages>()->PlayZhuangshi2(); }

COMPONENT(TrayMeal, Component) {}
