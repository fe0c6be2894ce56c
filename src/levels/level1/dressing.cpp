/*
 * Plays the doughnut-dressing step as coroutines that follow one another: decorate, slice, spread
 * cream, poke the wells, show off. A stage with a tool slides it in, binds a handler to it and
 * waits. The handler takes the tool from the hand, plays the work and raises `view->_canGo` when
 * the stage may go on. The cream puts two jobs under one wait: a scoop from the bowl, then rubbing
 * that starts and stops with hover and drop events until a finishing call puts the knife away.
 */
#include "levels/level1/dressing.h"

#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/ranges.h"
#include "input/sprite_drag.h"
#include "levels/common/hold_work.h"

namespace Level1 {
namespace {

// The bottle turns back to this angle after pouring each eye; `PourEye` tips it to -1.
constexpr float kBottleUpright = -126;
constexpr std::array kSpreadCream{"doughnuts4bottom_cream", "creamknife_cream"};
constexpr std::array kSpreadGlow{"creamknife_p"};
// Its two halves end apart, each by a handler of its own, and not by `Hold::End`.
const HoldWork kSpreading{
    .sound = "frostingaudio", .tweens = kSpreadCream, .glows = kSpreadGlow, .rubbed = true};

/// Starts or stops a tool's own motion, with the effect that is its first child.
void SetWorking(NodeRef tool, bool working) {
  tool->Child(0)->SetActive(working);
  const auto motion = tool->Get<SceneTween>();
  working ? motion->Play() : motion->Pause();
}

}  // namespace

Routine Dressing::MakeEyeAndCut() {
  view->ExChangeBG(1);
  co_await Dress();
  co_await Slice();
  co_await SpreadCream();
  co_await Poke();
  co_await ShowOff();
}

Routine Dressing::Dress() {
  co_await Seconds(0.5f);
  co_await view->ObsDomoveInAndWait("doughnuts4");
  co_await Bring("doughnuts4hair", BindRoutine(&Dressing::Movedoughnuts4hair));
  co_await Seconds(0.5f);
  co_await Bring("doughnuts4ears", BindRoutine(&Dressing::Movedoughnuts4ears));
  co_await Seconds(0.55f);
  co_await Bring("doughnuts4chocolate", BindRoutine(&Dressing::Movedoughnuts4chocolate));
  // The jump is not awaited. The 0.6 s pause that closes this stage matches its length, so slicing
  // does not begin in mid-jump.
  view->JumpTwo("doughnuts4", 0.5f, 2, 0.6f);
  view->VoSound("bounce", 0.3f);
  view->PlayBigParticle("uptar6", {0, -1});
  co_await Seconds(0.6f);
}

Routine Dressing::Slice() {
  co_await view->ObsDomoveInAndWait("doughnuts4knife");
  view->VoSound("27");
  co_await Seconds(0.3f);
  co_await view->DragAndWait("doughnuts4knife", "doughnuts4", BindRoutine(&Dressing::Movedoughnuts4knife));
  // The doughnut as a whole stops being a target once it is cut. `OfferSpreading` later turns on
  // the collider of the lower half instead.
  view->SetCollider("doughnuts4", false);
  co_await Seconds(0.55f);
}

Routine Dressing::SpreadCream() {
  co_await view->ObsDomoveInAndWait("creambowl");
  co_await view->ObsDomoveInAndWait("creamknife");
  view->VoSound("28");
  co_await Seconds(0.35f);
  // This wait covers both the scoop and the spreading: `Movecreamknife` leaves `_canGo` alone, and
  // `EndSpreading` raises it.
  co_await view->DragAndWait("creamknife", "creambowl", BindRoutine(&Dressing::Movecreamknife), 0.35f);
}

Routine Dressing::Poke() {
  co_await PokeAt("doughnuts4bottom_1_p");
  view->Get("doughnuts4_p", true);
  // Not awaited, so the one-second fades of the first pair still run while the next spot appears
  // after 0.4 s. The second pair is awaited, which keeps `doughnuts4_p` on until its fade is over.
  OpenWells("doughnuts4bottom_3", "doughnuts4bottom_1");
  co_await Seconds(0.4f);
  co_await PokeAt("doughnuts4bottom_2_p");
  co_await OpenWells("doughnuts4bottom_2", "doughnuts4bottom_4");
  view->Get("doughnuts4_p", false);
}

Routine Dressing::ShowOff() {
  co_await Seconds(0.2f);
  view->StepEndAnimation2("doughnuts4", 1.1f, true, {}, {0, 1, 0});
  view->VoSound("longaward5");
  view->PlayBigParticle("Hit_tex1", {0, 3});
  co_await Seconds(1);
  co_await view->NextTappedAfterShowcase("doughnuts4", Ad::Requested);
}

// ---- Mane, ears and eyes

Routine Dressing::Bring(std::string tool, Callback<NodeRef, NodeRef> onDoughnut) {
  co_await view->BringIn(tool, nullptr, 0.25f);
  // The handler must end by raising `_canGo`, or the wait below does not finish. `Fasten` does it
  // for the mane and ears, and the chocolate handler does it itself.
  view->OfferDrag(tool, "doughnuts4").OnHoverEnterEvent.Add(onDoughnut);
  co_await view->CanGo();
}

Routine Dressing::Movedoughnuts4hair(NodeRef mane, NodeRef /*doughnut*/) {
  view->TakeFromHand(mane);
  co_await Move(mane, view->Get("doughnuts4_hair")->Position(), 0.2f);
  view->VoSound("award11");
  Fasten(mane, {"doughnuts4_hair"}, "doughnuts4_hair");
}

// One loose piece stands for both ears: it flies to a single position, and `Fasten` then shows two
// parts in its place.
Routine Dressing::Movedoughnuts4ears(NodeRef ears, NodeRef /*doughnut*/) {
  view->TakeFromHand(ears);
  co_await Move(ears, view->Get("doughnuts4_ear1pos")->Position(), 0.2f);
  view->VoSound("award12");
  Fasten(ears, {"doughnuts4_ear2", "doughnuts4_ear1"}, "doughnuts4_horn");
}

// The loose piece is hidden in the same call that shows the fixed parts, so the two are not seen
// together. Raising `_canGo` comes last because it lets `Bring` return and the next tool come in.
void Dressing::Fasten(NodeRef piece, std::initializer_list<const char*> parts, const char* sparkleAt) {
  piece->SetActive(false);
  for (const char* part : parts) view->Nudge(view->Get(part, true), 0.1f);
  view->PlayRandomSmallParticle(sparkleAt);
  view->VoSound("drop_fruit");
  view->_canGo = true;
}

Routine Dressing::Movedoughnuts4chocolate(NodeRef bottle, NodeRef /*doughnut*/) {
  view->TakeFromHand(bottle);
  co_await PourEye(bottle, view->Get("doughnuts4_eye1"), 0.2f);
  co_await RotateLocal(bottle, kBottleUpright, 0.4f);
  // The way to the second eye gets 0.4 s, against 0.2 s to the first, and the flag is raised after
  // both are poured.
  co_await PourEye(bottle, view->Get("doughnuts4_eye2"), 0.4f);
  co_await RotateLocal(bottle, kBottleUpright, 0.3f);
  view->ToolJumpAway(bottle);
  view->_canGo = true;
}

Routine Dressing::PourEye(NodeRef bottle, NodeRef eye, float secondsToReach) {
  // Not awaited: the tilt runs beside the move below, and both take `secondsToReach`, so the
  // bottle arrives already tipped.
  RotateLocal(bottle, -1, secondsToReach);
  co_await Move(bottle, eye->Position() + Vec3(0.2f, 0.7f, -0.1f), secondsToReach);
  SetWorking(bottle, true);
  // The eye fades in over 1.2 s while the bottle sways in three legs of 0.4 s, which is also 1.2
  // s. The sounds at 0, 0.4 and 0.8 s fall on the start of each leg.
  Fade(eye, 1, 1.2f);
  for (float delay : {0.0f, 0.4f, 0.8f}) view->VoSound("frosting", delay);
  co_await MoveX(bottle, 0.3f, 0.4f).Relative().Yoyo(3);
  view->PlayRandomSmallParticle(eye->name);
  SetWorking(bottle, false);
}

// ---- The cut

Routine Dressing::Movedoughnuts4knife(NodeRef knife, NodeRef /*doughnut*/) {
  view->TakeFromHand(knife);
  SetWorking(knife, true);
  co_await Seconds(0.7f);
  view->VoSound("cut", 0.3f);
  SetWorking(knife, false);
  view->ToolJumpAway(knife);
  // Awaited, so the lower half shakes and jumps to its new place after the top has gone.
  co_await LiftOffTop();
  view->Shake("doughnuts4bottom");
  Jump(view->Get("doughnuts4bottom"), view->Get("doughnuts4bottompos")->Position(), 0.5f, 2, 0.6f);
  view->PlayBigParticle("upStar_3", {0, -0.3f});
  view->_canGo = true;
}

// Goes up before it goes sideways, so that the top clears the lower half, and is hidden once it
// has slid off.
Routine Dressing::LiftOffTop() {
  const NodeRef top = view->Get("doughnuts4top");
  co_await MoveY(top, 1, 0.4f);
  view->VoSound("award13");
  co_await MoveX(top, 6, 0.6f);
  top->SetActive(false);
}

// ---- The cream

Routine Dressing::Movecreamknife(NodeRef knife, NodeRef bowl) {
  ++MovecreamknifeIndex;
  // With its collider off, the bowl cannot be entered again while the knife sways over it.
  view->SetCollider(bowl, false);
  view->TakeFromHand(knife);
  RotateLocal(knife, 26, 0.2f);
  co_await Move(knife, bowl->Position() + Vec3(1, 0.8f, -0.2f), 0.2f);
  co_await Scoop(knife, bowl);
  view->ToolJumpAway(bowl);
  co_await RotateLocal(knife, 0, 0.2f);
  // Sends the knife back before it is offered again; the 0.2 s pause gives it time to get there.
  knife->Get<SpriteDrag>()->BackPosition();
  co_await Seconds(0.2f);
  OfferSpreading(knife);
}

Routine Dressing::Scoop(NodeRef knife, NodeRef bowl) {
  // The cream in the bowl shrinks by a tenth per scoop: the first leaves it at 0.9, a second would
  // leave 0.8. The count must be raised before this, as `Movecreamknife` does. The 1.8 s equals
  // the three sways of 0.6 s below.
  Scale(view->Get("creambowl_cream"), 1 - 0.1f * MovecreamknifeIndex, 1.8f);
  Fade(view->Get("creamknife_cream"), 1, 1.8f);
  view->PlayRandomSmallParticle(bowl->name);
  for (float delay : {0.0f, 0.6f, 1.2f}) view->VoSound("add_cream", delay);
  co_await MoveX(knife, 0.5f, 0.6f).Relative().Yoyo(3);
}

// Turns the knife from a scoop into a spreader. Old hover-enter listeners are cleared so that they
// do not run when the knife enters the lower half. From then on hovering presses the hold work,
// and leaving or dropping releases it.
void Dressing::OfferSpreading(NodeRef knife) {
  LimitCreamKnife(false);
  view->SetCollider("doughnuts4bottom", true);
  auto& events = view->OfferRub(knife, "doughnuts4bottom");
  events.OnHoverEnterEvent.RemoveAllListeners();
  events.OnDropEvent.Add(Bind(&Dressing::Dropcreamknife));
  events.OnHoverExitEvent.Add(Bind(&Dressing::MovOutcreamknife));
  events.OnHoverInEvent.Add(Bind(&Dressing::MoveIncreamknife));
}

void Dressing::Spread(std::string_view logLine) {
  Log(logLine);
  Hold::Press(*view, kSpreading);
}

// Also called when the knife leaves the half and when the spreading ends, so it must not depend on
// a real drop; the node is ignored.
void Dressing::Dropcreamknife(NodeRef /*knife*/) { Hold::Release(*view, kSpreading); }

void Dressing::Finishcreamknife() {
  view->Hide({"frostingaudio", "creamknife_p"});
  view->RotateMa("doughnuts4", 3);
  view->PlayBigParticle("uptar3", {0, 0});
  // Later calls repeat the effects but skip `EndSpreading`. Raising `_canGo` a second time could
  // let a later stage through before its work is done.
  if (++FinishcreamknifeIndex == 1) EndSpreading();
}

void Dressing::Finishcreamknife2() {
  view->Get("creamknife_p", false);
  view->VoSound("award14");
  view->PlayRandomSmallParticle("doughnuts4bottom");
  Jump(view->Get("doughnuts4"), {0, 0, -1}, 0.5f, 2, 0.6f);
  EndSpreading();
}

// Shared by both finishing calls. The hold is released by hand because the knife may still be
// rubbing, with no drop or exit event to do it. Drag and collider are cleared before the knife
// jumps away, so that it cannot be caught, and the flag then ends the wait in `SpreadCream`.
void Dressing::EndSpreading() {
  const NodeRef knife = view->Get("creamknife");
  view->SetCollider("doughnuts4bottom", false);
  Dropcreamknife(knife);
  view->ClearSpriteDragAndCollider(knife);
  view->ToolJumpAway(knife);
  view->_canGo = true;
}

void Dressing::LimitCreamKnife(bool limited) {
  view->Get("creamknife")->Get<RollRange>()->SetEnabled(limited);
}

// ---- The wells

Routine Dressing::PokeAt(std::string spot) {
  // The spot is shown just before the wait and hidden right after the tap, so one spot at a time
  // asks to be touched.
  co_await view->WaitUITouchToolSet({}, view->Get(spot, true));
  view->VoSound("poke");
  view->Get(spot, false);
}

// Both covers fade to 0.35 in the same second, so awaiting the returned tween waits for the pair.
Tween Dressing::OpenWells(const char* cover, const char* otherCover) {
  Fade(view->Get(cover), 0.35f, 1);
  return Fade(view->Get(otherCover), 0.35f, 1);
}

// Lists the handlers that a scene binds by name, so renaming one here means changing the scenes
// that use it.
COMPONENT(Dressing, Component) {
  METHOD(Finishcreamknife, Drage2creamknife, Drop2creamknife, MoveIncreamknife2, Finishcreamknife2);
}

}  // namespace Level1
