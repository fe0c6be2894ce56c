/*
 * Takes a blue and a red dough from kneading to glittered hearts, with MakeColorDoughs awaiting
 * each stage. The stages offer a prop and then wait; the handlers called by touch, drag or a
 * finished tween do the work and raise _canGo to let the stage go on. Props are found by adding a
 * suffix to the dough's name, so most methods serve both doughs, which take their turns one after
 * the other, the blue one first.
 */
#include "levels/level1/doughs.h"

#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/sprite_drag.h"
#include "levels/common/hold_work.h"

namespace Level1 {
namespace {

constexpr int kSpinEffect = 4;  ///< Among the children of a dough.

/// A dough, and its marbled and blotted looks, which fade as it is kneaded.
constexpr std::array kKneadedParts{Hold::kItself, 0, 1};
// Both doughs glow with the first one's glow.
constexpr std::array kKneadGlow{"bluedoughs_p"};
/// Either dough, given by name.
const HoldWork kKneading{
    .sound = "kneadaudio", .glows = kKneadGlow, .endsStep = false, .partTweens = kKneadedParts};

}  // namespace

Routine Doughs::MakeColorDoughs() {
  view->ExChangeBG(0);
  co_await BringDoughs();
  co_await Knead();
  co_await Cut();
  co_await PressHearts();
  co_await Glitter();
  co_await ShowOff();
}

Routine Doughs::BringDoughs() {
  co_await Seconds(0.5f);
  for (const char* dough : {"bluedoughs", "reddoughs"}) {
    co_await view->ObsDomoveInAndWait(dough);
    view->Shake(dough);
    view->JumpTwo(dough, 0.5f, 2, 0.6f);
    view->VoSound("bounce");
  }
  view->PlayBigParticle("upStar_11", {0, -1});
  co_await Seconds(1);
}

Routine Doughs::Knead() {
  view->VoSound("4");
  view->OfferHold("bluedoughs");
  co_await view->CanGo();
  co_await Seconds(0.6f);
  view->OfferHold("reddoughs");
  co_await view->CanGo();
  co_await Seconds(1);
}

Routine Doughs::Cut() {
  co_await view->ObsDomoveInAndWait("bluedoughs_knife1");
  view->VoSound("36");
  co_await WaitForCut("bluedoughs", Bind(&Doughs::Movebluedoughs_knife1));
  co_await view->ObsDomoveInAndWait("reddoughs_knife1");
  co_await WaitForCut("reddoughs", Bind(&Doughs::Movereddoughs_knife1));
}

// Both cutters are brought in before either can be tapped; then they are waited for in turn.
Routine Doughs::PressHearts() {
  co_await view->ObsDomoveInAndWait("bluedoughs_3_2");
  view->VoSound("37");
  co_await view->ObsDomoveInAndWait("reddoughs_3_2");
  co_await WaitForCutter("bluedoughs");
  co_await WaitForCutter("reddoughs");
  co_await Seconds(1);
}

Routine Doughs::Glitter() {
  co_await view->ObsDomoveInAndWait("glitterbottle");
  view->VoSound("38");
  co_await Seconds(0.3f);
  OfferBottle("bluedoughs_3");
  co_await view->CanGo();
  co_await Seconds(1.1f);
}

Routine Doughs::ShowOff() {
  view->StepEndAnimation2("bluedoughs_3", 1, true, {}, {0, 1, 0});
  view->StepEndAnimation2("reddoughs_3", 1, true, {}, {0, -1, 0});
  view->PlayBigParticle("par7_1", {0, -2.5f});
  co_await Seconds(1);
  co_await view->NextTapped(Bind([this] {
    view->StepEndAnimationOverDo("reddoughs_3");
    view->StepEndAnimationOverDo("bluedoughs_3");
  }));
}

// ---- Kneading

void Doughs::OnDownbluedoughs(std::string dough) { Hold::Press(*view, kKneading, view->Get(dough)); }
void Doughs::OnUpbluedoughs(std::string dough) { Hold::Release(*view, kKneading, view->Get(dough)); }

void Doughs::Finishbluedoughs() {
  view->VoSound("award3");
  StartRoutine(FinishKneading("bluedoughs"));
}

void Doughs::FinishReddoughs() { StartRoutine(FinishKneading("reddoughs")); }

// Since kKneading has endsStep set to false, this routine raises _canGo itself, and only after the
// full turn, so the next dough is not offered while this one still spins.
Routine Doughs::FinishKneading(std::string dough) {
  const NodeRef node = view->Get(dough);
  Hold::End(*view, kKneading, node);
  view->PlayRandomSmallParticle(dough);
  node->Child(kSpinEffect)->SetActive(true);
  co_await Rotate(node, -360, 0.7f).Relative();
  // Not awaited: it takes 0.2 s and fits into the pause of at least 0.6 s that Knead makes after
  // CanGo.
  MoveLocalX(node, 0, 0.2f);
  view->_canGo = true;
  node->Child(kSpinEffect)->SetActive(false);
}

// ---- Cutting

Routine Doughs::WaitForCut(std::string dough, Callback<NodeRef, NodeRef> onLine) {
  co_await Seconds(0.25f);
  // The line is shown here as the knife's target; SetKnife turns off its collider and FinishCut
  // hides it.
  view->OfferDrag(dough + "_knife1", view->Get(dough + "_line", true)).OnHoverEnterEvent.Add(onLine);
  co_await view->CanGo();
  // As long as the Twirl that FinishCut starts: 0.5 s of delay and 0.5 s of turning.
  co_await Seconds(1);
}

// There are two knives for each dough. The dragged one, "_knife1", only finds the line; it is then
// hidden, and "_knife", which follows a path of its own, takes over and is worked by holding it.
void Doughs::SetKnife(const std::string& dough, NodeRef dragged) {
  view->VoSound("drop_fruit");
  view->TakeFromHand(dragged);
  view->SetCollider(dough + "_line", false);
  dragged->SetActive(false);
  view->OpenSpriteTouchAndCollider(view->Get(dough + "_knife", true));
}

// The sound and the knife's path run only while the knife is held. The path is paused, not reset,
// so the next press goes on from where the last one stopped.
void Doughs::Saw(const std::string& dough, bool held) {
  view->Get("cutaudio", held);
  const auto path = view->Get(dough + "_knife")->Get<PathTween>();
  held ? path->Play() : path->Pause();
}

void Doughs::FinishCut(const std::string& dough, std::string_view praise) {
  view->VoSound(praise);
  // The cut can finish with the finger still down, so the sound is ended here and does not wait
  // for the release.
  view->Get("cutaudio", false);
  view->ObMoveAway(view->Get(dough + "_2", true));
  view->Hide({dough + "_1_1", dough + "_line", dough + "_knife_p"});
  view->ClearSpriteTouchAndCollider(dough + "_knife");
  view->ToolJumpAway(dough + "_knife");
  StartRoutine(Twirl(view->Get(dough + "_3", true)));
  view->PlayRandomSmallParticle(dough + "_3");
  view->_canGo = true;
}

Routine Doughs::Twirl(NodeRef piece) {
  co_await Rotate(piece, -360, 0.5f).Relative().Delay(0.5f);
  view->Shake(piece);
}

// ---- Pressing

Routine Doughs::WaitForCutter(std::string dough) {
  co_await Seconds(0.3f);
  // The name is captured by value, since the tap comes later. Stamp runs as a routine of its own,
  // because the callback itself cannot wait.
  const Action stamp = Bind([this, dough] { StartRoutine(Stamp(dough)); });
  co_await view->WaitUITouchToolSet(stamp, dough + "_3_2", true);
}

Routine Doughs::Stamp(std::string dough) {
  const NodeRef cutter = view->Get(dough + "_3_2");
  view->VoSound("cut", 0.2f);
  view->JumpTwo(cutter, 0.3f, 2, 0.4f);
  // As long as the cutter's hop, so the pressed heart appears when it lands.
  co_await Seconds(0.4f);
  view->Get(dough + "_3_1", true);
  view->PlayRandomSmallParticle(dough + "_3_1");
  view->ToolJumpAway(cutter);
}

// ---- Glitter

void Doughs::OfferBottle(const std::string& piece) {
  view->OpenSpriteDragAndCollider("glitterbottle");
  // Only the heart being offered gets its collider here, so the bottle cannot reach the red one
  // before its turn.
  view->SetCollider(piece, true);
  view->ShowMoveHand("glitterbottle", piece);
}

// Runs once for each heart, while Glitter waits only once. After the blue heart the bottle goes
// back and is offered for the red one without raising _canGo; after the red heart the flag is
// raised and the bottle leaves.
Routine Doughs::Moveglitterbottle(NodeRef bottle, NodeRef piece) {
  view->TakeFromHand(bottle);
  // Turned off before the shaking, which would otherwise move the bottle about over a live target.
  view->SetCollider(piece, false);
  const bool isBlue = piece->name == "bluedoughs_3";
  // The glitter in the bottle is scaled to these widths, not by them, so the second value must be
  // the smaller one for the level to keep sinking.
  co_await ShakeOver(bottle, piece, isBlue ? 0.85f : 0.75f);
  if (isBlue) {
    bottle->Get<SpriteDrag>()->BackPosition();
    co_await Seconds(0.3f);
    co_return OfferBottle("reddoughs_3");
  }
  view->VoSound("39");
  view->_canGo = true;
  view->ToolJumpAway(bottle);
}

Routine Doughs::ShakeOver(NodeRef bottle, NodeRef piece, float glitterLeft) {
  RotateLocal(bottle, 50, 0.2f);
  co_await Move(bottle, piece->Position() + Vec3(0, 1.2f, -1), 0.2f);
  bottle->Child(0)->SetActive(true);
  // For "bluedoughs_3" this fades in "bluedoughs_3_1_1". The fade and the sinking glitter both
  // last 1.8 s, which equals three passes of 0.6 s, so a change to the shaking below should change
  // them too.
  Fade(view->Get(piece->name + "_1_1"), 1, 1.8f);
  ScaleX(view->Get("glitterbottle_glitter"), glitterLeft, 1.8f);
  view->VoSound("drop_glitter");
  co_await MoveX(bottle, 0.7f, 0.6f).Relative().Yoyo(3);
  bottle->Child(0)->SetActive(false);
  co_await RotateLocal(bottle, 0, 0.25f);
}

// Listed are the handlers that the code here neither calls nor binds. Those handed over with Bind,
// such as Movebluedoughs_knife1, have no entry.
COMPONENT(Doughs, Component) {
  METHOD(OnDownbluedoughs, OnUpbluedoughs, Finishbluedoughs, FinishReddoughs);
  METHOD(OnDownbluedoughs_knife, OnUpbluedoughs_knife, Finishbluedoughs_knife);
  METHOD(OnDownreddoughs_knife, OnUpreddoughs_knife, Finishreddoughs_knife);
  METHOD(Moveglitterbottle);
}

}  // namespace Level1
