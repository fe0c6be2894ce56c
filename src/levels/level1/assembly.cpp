/*
 * Runs the step in which two dragged hearts fill the doughnut and the lid joins them. MakeEnd
 * awaits its stages in turn. FillWells offers one heart and waits in CanGo; when that heart hovers
 * over the doughnut, the callback bound for its colour runs Lay, which raises _canGo and so lets
 * the blue heart, or the lid, come next.
 */
#include "levels/level1/assembly.h"

#include "engine/scene/wiring.h"
#include "levels/level1/decorating.h"

namespace Level1 {
namespace {

// The two names differ by an underscore only: for "pink", Loose gives "doughnuts5bottompink", the
// heart to drag, and Placed gives "doughnuts5bottom_pink", the one shown in the well.
std::string Loose(const std::string& color) { return "doughnuts5bottom" + color; }
std::string Placed(const std::string& color) { return "doughnuts5bottom_" + color; }

}  // namespace

Routine Assembly::MakeEnd() {
  co_await view->SetScene(1, 1);
  co_await view->ObsDomoveInAndWait("doughnuts5s");
  co_await FillWells();
  co_await view->ObsDomoveInAndWait("doughnuts5top");
  co_await ShowOff();
}

Routine Assembly::FillWells() {
  co_await view->BringIn(Loose("pink"), nullptr, 0.25f);
  OfferHeart("pink", BindRoutine(&Assembly::Movedoughnuts5bottompink));
  co_await view->CanGo();
  co_await Seconds(1);
  co_await view->BringIn(Loose("blue"));
  OfferHeart("blue", BindRoutine(&Assembly::Movedoughnuts5bottomblue));
  co_await view->CanGo();
  co_await Seconds(0.2f);
}

Routine Assembly::ShowOff() {
  MoveX(view->Get("doughnuts5s"), -0.3f, 0.2f).OnComplete(Bind(&Assembly::Hop));
  co_await Seconds(0.6f);
  view->VoSound("40");
  view->RotateMaTimer("doughnuts5s", 2, 0.15f);
  view->PlayBigParticle("par7_1", {0, -2.5f});
  Sibling<Decorating>()->Foresee();
  co_await Seconds(1.5f);
  co_await view->NextTappedAfterShowcase("doughnuts5s", Ad::Requested);
}

void Assembly::OfferHeart(const std::string& color, Callback<NodeRef, NodeRef> onDoughnut) {
  view->OfferDrag(Loose(color), "doughnuts5", Loose(color), Placed(color)).OnHoverEnterEvent.Add(onDoughnut);
}

// The colour is taken by value because it is read again after the first co_await, when a string
// made from the caller's literal would be gone.
Routine Assembly::Lay(NodeRef heart, std::string color) {
  view->TakeFromHand(heart);
  co_await Move(heart, view->Get(Placed(color))->Position(), 0.2f);
  view->VoSound("drop_fruit");
  view->Nudge("doughnuts5", 0.1f);
  view->Get(Placed(color), true);
  heart->SetActive(false);
  view->_canGo = true;
  view->PlayRandomSmallParticle(Placed(color));
}

void Assembly::Hop() {
  view->VoSound("bounce");
  view->JumpTwo("doughnuts5s", 0.5f, 2, 0.6f);
}

COMPONENT(Assembly, Component) {}

}  // namespace Level1
