/*
 * Runs the dough step as one routine: gather the pieces, knead the lump, show it off. The first
 * two stages end by waiting on view->CanGo(), while input callbacks do the work and open that
 * gate. Gathering rests on one shared counter, which numbers the dishes, sizes the lump and tells
 * when the third piece is in. Kneading is left to the shared Hold functions, with kKneading as
 * their description. A second set of callbacks takes pieces by tapping instead of dragging, and
 * shares the counter, the jump and the ending.
 */
#include "levels/level1/kneading.h"

#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "levels/common/hold_work.h"
#include "painting/display_sprite_frames.h"

namespace Level1 {
namespace {

constexpr int kPieces = 3;
constexpr std::array kKneaded{"doughs_hand_1", "doughs_hand_2", "doughs", "doughs_1", "doughs_2", "doughs_3"};
constexpr std::array kKneadGlow{"doughs_p"};
const HoldWork kKneading{"doughs", "kneadaudio", kKneaded, kKneadGlow};

std::string Dish(int number) { return fmt::format("movedoughs{}", number); }

}  // namespace

Routine Kneading::MakeDoughs() {
  view->ExChangeBG(1);
  co_await Gather();
  co_await Knead();
  co_await ShowOff();
}

// Offers the first piece alone; Movemovedoughs1 brings and offers the later ones, so the wait at
// the end spans all three.
Routine Kneading::Gather() {
  co_await Seconds(0.5f);
  view->VoSound("111");
  co_await MoveX(view->Get("movedoughs1", true), 0, 0.6f);
  OfferPiece("movedoughs1", "movedoughs1_1");
  co_await view->CanGo();
}

Routine Kneading::Knead() {
  co_await Seconds(0.5f);
  view->VoSound("4", 0.4f);
  MoveLocalX(view->Get("doughs_hand_1", true), -2.69f, 0.6f);
  MoveLocalX(view->Get("doughs_hand_2", true), 2.84f, 0.6f);
  // Outlasts the 0.6 s slides, which are not awaited, so the hands are in place before the lump
  // can be held.
  co_await Seconds(0.9f);
  view->OfferHold("doughs");
  co_await view->CanGo();
}

Routine Kneading::ShowOff() {
  view->VoSound("bounce", 0.3f);
  view->JumpTwo("doughs", 0.5f, 2, 0.6f);
  co_await Seconds(1);
  view->StepEndAnimation2("doughs", 0.9f);
  view->RotateMa("doughs", 8);
  view->PlayBigParticle("milflower", {0, -2.5f});
  view->VoSound("longaward6");
  co_await Seconds(1);
  co_await view->NextTappedAfterShowcase("doughs");
}

void Kneading::OfferPiece(const std::string& dish, const std::string& hintStart) {
  const std::string piece = dish + "_1";
  view->OfferDrag(piece, "movedoughs1line", hintStart, "movedoughs1line")
      .OnHoverEnterEvent.Add(BindRoutine(&Kneading::Movemovedoughs1));
}

Routine Kneading::Movemovedoughs1(NodeRef piece, NodeRef /*line*/) {
  view->TakeFromHand(piece);
  // Counted before the first wait; the local copy keeps this piece's number while the routine is
  // suspended.
  const int count = ++ondownmovedoughs1lineIndex;
  co_await JumpOntoDough(piece, count);
  // Not awaited, so the empty dish leaves while the next comes in: at count 1, "movedoughs1" goes
  // as "movedoughs2" arrives.
  MoveX(view->Get(Dish(count), true), -8, 0.6f);
  if (count == kPieces) co_return EndGathering();
  const std::string next = Dish(count + 1);
  co_await MoveX(view->Get(next, true), 0, 0.6f);
  OfferPiece(next, next);
}

Routine Kneading::JumpOntoDough(NodeRef piece, int count) {
  co_await Jump(piece, view->Get("doughs")->Position(), 0.5f, 1, 0.35f);
  view->VoSound("bounce", 0.2f);
  piece->SetActive(false);
  // In the tapped flow this takes the piece back from the line to its dish, ready for
  // Finishmovedoughs1.
  piece->SetParent(view->Get("movedoughs1"));
  // The lump grows by thirds: 0.33, 0.66, then 0.99 for the third piece.
  co_await Scale(view->Get("doughs", true), count * 0.33f, 0.3f);
  view->PlayRandomSmallParticle("doughs");
  view->Shake("doughs");
}

void Kneading::EndGathering() {
  view->Get("movedoughs1line", false);
  // Set before the tool has slid out, so kneading can begin meanwhile; the tool is hidden only
  // when its slide ends.
  view->_canGo = true;
  MoveLocalY(view->Get("modughstool"), 6, 0.4f).OnComplete(Bind([this] { view->Get("modughstool", false); }));
}

void Kneading::OnDowndoughs() { Hold::Press(*view, kKneading); }
void Kneading::OnUpdoughs() { Hold::Release(*view, kKneading); }

void Kneading::FinishUdoughs() {
  MoveLocalX(view->Get("doughs_hand_1"), -6.6f, 0.6f);
  // Both slides last 0.6 s, so this one's end serves to hide both hands.
  MoveLocalX(view->Get("doughs_hand_2"), 6.6f, 0.6f).OnComplete(Bind([this] {
    view->Hide({"doughs_hand_1", "doughs_hand_2"});
  }));
  Hold::End(*view, kKneading);
}

void Kneading::LightLine(bool lit) {
  view->Get("movedoughs1line_p", lit);
  lit ? view->OpenSpriteTouchAndCollider("movedoughs1line")
      : view->ClearSpriteTouchAndCollider("movedoughs1line");
  view->Get<DisplaySpriteFrames>("movedoughs1line")->displayIndex = lit;
}

// Sends the same dish round again: its piece is shown and put back on its mark before the tween
// restarts.
void Kneading::Finishmovedoughs1() {
  view->Get("movedoughs1line_p", false);
  view->Get("movedoughs1_1", true)->SetPosition(view->Get("movedoughs1_1pos")->Position());
  view->Get("movedoughs1")->SetPosition({5.05f, 0, -0.01f});
  view->Get<SceneTween>("movedoughs1")->Restart();
}

Routine Kneading::OnDownmovedoughs1line() {
  const int count = ++ondownmovedoughs1lineIndex;
  if (count == 2) view->VoSound("award3");
  // Closed at once, so a second tap cannot count the same piece again during its jump.
  view->ClearSpriteTouchAndCollider("movedoughs1line");
  view->Get("movedoughs1line_p", false);
  const NodeRef piece = view->Get("movedoughs1_1");
  // Under the line, the piece no longer moves with its dish.
  piece->SetParent(view->Get("movedoughs1line"));
  co_await JumpOntoDough(piece, count);
  if (count == kPieces) EndGathering();
}

COMPONENT(Kneading, Component) {
  METHOD(OnDowndoughs, OnUpdoughs, FinishUdoughs);
  METHOD(Finishdoughsmid, Startmovedoughs1_2, Finishmovedoughs1, OnDownmovedoughs1line);
}

}  // namespace Level1
