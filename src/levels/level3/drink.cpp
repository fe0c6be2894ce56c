/*
 * Opens the drink can in an enlarged view. MakeOpenDrink brings in can and magnifier, and a tap on
 * the magnifier spins the view open; holding the tab then runs the shared hold work until
 * Finishdrink_4 swaps the can and sends the view away. The steps meet through the view's _canGo,
 * which the main routine waits on.
 */
#include "levels/level3/drink.h"

#include <array>

#include "engine/scene/wiring.h"
#include "levels/common/hold_work.h"

namespace Level3 {
namespace {

/// The tab and the opening that it presses in.
constexpr std::array kTab{"drink_4", "drink_4_1"};
constexpr std::array kTabGlow{"drink_4_p"};
/// Its end leaves the enlarged view to go before the step does.
const HoldWork kLifting{"drink_4", "open_canaudio", kTab, kTabGlow, false};
// Shared by the turn and the scaling, so that the view stops turning just as it reaches full size
// or vanishes.
constexpr float kSpinSeconds = 0.8f;

// A full turn ends at the angle it began with, so it has to be relative and allowed past 360
// degrees to be seen at all.
Tween Spin(NodeRef node) { return RotateLocal(node, -360, kSpinSeconds, Turn::Beyond360).Relative(); }

}  // namespace

Routine Drink::MakeOpenDrink() {
  co_await view->SetScene(1, 0.5f);
  co_await view->ObsDomoveInAndWait("drink_1");
  co_await view->BringIn("magnifier", "81", 0.65f);
  co_await view->TapAndWait(BindRoutine(&Drink::LookThroughMagnifier), "magnifieram", true);

  co_await Seconds(1);
  view->OfferTouch("drink_4");
  co_await view->CanGoAndPause(0.65f);
  view->VoSound("121");
  view->RotateMaTimer("drink_1_1", 3, 0.2f);
  view->PlayBigParticle("Ps", {0, 0});
  co_await Seconds(1.5f);
  co_await view->NextTapped(Bind([this] { view->Get("drink_1_1", false); }));
}

// ---- The magnifier

Routine Drink::LookThroughMagnifier() {
  view->Nudge("magnifier", 0.1f, 0.3f);
  co_await Seconds(0.3f);
  view->Get("drinkbox_p", true);
  const NodeRef box = view->Get("drinkbox", true);
  Scale(box, 0.9f, kSpinSeconds);
  view->VoSound("magic_turn");
  Spin(box).OnComplete(Bind([this] { view->Get("drinkbox_p", false); }));
  // The tab can be offered while the view still turns.
  view->_canGo = true;
}

// ---- The tab

void Drink::OnDowndrink_4() { Hold::Press(*view, kLifting); }
void Drink::OnUpdrink_4() { Hold::Release(*view, kLifting); }

// The open can replaces the closed one while the enlarged view still covers the scene; the view's
// exit runs as its own routine because this handler cannot wait.
void Drink::Finishdrink_4() {
  view->Get("drink_1_1", true);
  view->Get("drink_1", false);
  Hold::End(*view, kLifting);
  view->ToolJumpAway("drink_4");
  StartRoutine(PutViewAway());
}

Routine Drink::PutViewAway() {
  co_await Seconds(0.5f);
  view->Get("drinkbox_p", true);
  const NodeRef box = view->Get("drinkbox");
  Spin(box).OnComplete(Bind([this] { view->Get("drinkbox_p", false); }));
  // The view is switched off and the magnifier dismissed only after the shrinking ends, or the
  // exit would be cut short.
  Scale(box, 0, kSpinSeconds).OnComplete(Bind([this] {
    view->Get("drinkbox", false);
    view->DoneWith("magnifier");
  }));
}

COMPONENT(Drink, Component) { METHOD(OnDowndrink_4, OnUpdrink_4, Finishdrink_4); }

}  // namespace Level3
