/*
 * Plays the opening as four awaited stages: switching on, unwrapping, chopping and a closing show.
 * The tap stages hand a callback to the view and stay suspended until that callback, or a tween it
 * starts, raises the view's _canGo flag. The order matters, since the bar must land and be swapped
 * for its pieces before the knife has anything to work on. Chopping is driven by the knife
 * entering and leaving the chocolate, with kChopping describing what runs meanwhile.
 */
#include "levels/level3/ice_machine_opening.h"

#include <array>
#include <utility>

#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "levels/common/hold_work.h"

namespace Level3 {
namespace {

/// The bar's pieces, whose tweens chop it apart.
constexpr std::array kPieces{"icemachine2_chocolates1", "icemachine2_chocolates2", "icemachine2_chocolates3",
                             "icemachine2_chocolates4", "icemachine2_chocolates5", "icemachine2_chocolates6",
                             "icemachine2_chocolates7", "icemachine2_chocolates8"};
/// They hop two by two when the chopping is done.
constexpr std::array<std::pair<const char*, const char*>, 4> kHops{{
    {"icemachine2_chocolates1", "icemachine2_chocolates7"},
    {"icemachine2_chocolates2", "icemachine2_chocolates8"},
    {"icemachine2_chocolates4", "icemachine2_chocolates6"},
    {"icemachine2_chocolates3", "icemachine2_chocolates5"},
}};
constexpr std::array kChopGlow{"icemachine2_p"};
// Press, release and end must all be given this same description, so that the tweens and sound
// that one starts are those another stops.
const HoldWork kChopping{
    .held = "iceknife3", .sound = "cutaudio", .tweens = kPieces, .glows = kChopGlow, .rubbed = true};

}  // namespace

Routine IceMachineOpening::MakeOpenIcemachine() {
  co_await view->SetScene(0, 0.5f);
  co_await SwitchOn();
  co_await Unwrap();
  co_await Chop();
  co_await ShowOff();
}

// ---- The button

Routine IceMachineOpening::SwitchOn() {
  view->VoSound("78");
  co_await view->BringIn("icemachine2");
  view->Get("icemachine2_machinebtn_p", true);
  co_await view->TapAndWait(Bind(&IceMachineOpening::PressButton), "icemachine2_machinebtn", true);
}

void IceMachineOpening::PressButton() {
  view->VoSound("button");
  view->Get("icemachine2snowp", true);
  view->Get("icemachine2_machinebtn_p", false);
  view->PlayBigParticle("toolsmall", "icemachine2_machinebtn");
  view->Nudge("icemachine2_machinebtn", 0.15f, 0.3f);
  // The cold gauge fills as the plate frosts over.
  view->Get<SceneTween>("icemachine2_machinebar")->Play();
  // Raised within the tap itself, so the step moves on while the gauge is still filling.
  view->_canGo = true;
}

// ---- The wrapper

Routine IceMachineOpening::Unwrap() {
  co_await Seconds(0.9f);
  co_await view->BringIn("chocolates2", "79");
  co_await view->TapAndWait(Bind(&IceMachineOpening::TearWrapper), "chocolate_2", true);
}

void IceMachineOpening::TearWrapper() {
  view->VoSound("wrapper");
  view->ToolJumpAway("chocolate_2");
  const NodeRef bar = view->Get("chocolate_1");
  Move(bar, Vec3(0, 0, -1), 0.4f);
  // Move and turn both take 0.4 seconds; only the turn carries the callback, so the landing runs
  // once.
  RotateLocal(bar, -63, 0.4f).OnComplete(Bind(&IceMachineOpening::ChocolateLands));
}

void IceMachineOpening::ChocolateLands() {
  view->VoSound("drop_fruit");
  view->Nudge("icemachine2", 0.1f, 0.3f);
  // The whole bar gives way to the node that the knife is later offered against.
  view->Replace("chocolate_1", "icemachine2_chocolates");
  view->PlayBigParticle("uptar6", {0, -1});
  view->_canGo = true;
}

// ---- The knife

Routine IceMachineOpening::Chop() {
  co_await Seconds(0.8f);
  co_await view->BringIn("iceknife3", "80", 0.4f);
  view->OfferRangedRub("iceknife3", "icemachine2_chocolates",
                       {Bind(&IceMachineOpening::MoveIniceknife3), Bind(&IceMachineOpening::Dropiceknife3),
                        Bind(&IceMachineOpening::MoveOuticeknife3)});
  // The offer above returns at once; this wait keeps the closing show from starting early.
  co_await view->CanGo();
}

void IceMachineOpening::MoveIniceknife3(NodeRef /*knife*/, NodeRef /*chocolate*/) {
  Hold::Press(*view, kChopping);
  view->Get("iceknife3_p", true);
}

// Also reached when the knife leaves the chocolate, so straying off and letting go act alike.
void IceMachineOpening::Dropiceknife3(NodeRef /*knife*/) { Hold::Release(*view, kChopping); }

void IceMachineOpening::Finishiceknife3() {
  Hold::End(*view, kChopping);
  for (const char* piece : kPieces) view->RotateMa(piece, 3);
}

// ---- The end

Routine IceMachineOpening::ShowOff() {
  // Pairs start 0.3 seconds apart, at 0, 0.3, 0.6 and 0.9, so the praise comes at 1.4 seconds.
  for (const auto& [first, second] : kHops) {
    view->VoSound("bounce");
    view->JumpTwo(first, 0.5f, 2, 0.6f);
    view->JumpTwo(second, 0.5f, 2, 0.6f);
    co_await Seconds(0.3f);
  }
  co_await Seconds(0.2f);
  view->VoSound("award15");
  view->PlayBigParticle("dressPar", {0, 0});
  co_await Seconds(1);
  // Hiding waits for the tap, which keeps the chopped chocolate on view until then.
  co_await view->NextTapped(Bind([this] { view->Hide({"icemachine2snowp", "icemachine2", "chocolates2"}); }));
}

// Finishiceknife3 is bound nowhere in the code above, so its entry here is what makes it callable
// by name.
COMPONENT(IceMachineOpening, Component) {
  METHOD(MoveIniceknife3, MoveOuticeknife3, Dropiceknife3, Finishiceknife3);
}

}  // namespace Level3
