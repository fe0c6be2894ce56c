/*
 * Fills the dough press: its handle is lifted away, four doughs hop in and are dragged into the
 * box one by one, and the handle comes back to push them down. The acts run in a fixed order, and
 * each one that needs the child waits in CanGo until the routine started by the touch sets _canGo.
 * The tables at the top set the order and timing, and a dough's name is also the name of its node.
 */
#include "levels/level2/hair_doughs.h"

#include "engine/core/random.h"
#include "engine/scene/wiring.h"

namespace Level2 {
namespace {

/// In the order in which they go into the box.
constexpr std::array<HairDoughs::Dough, 4> kDoughs{{
    {"hairdoughs_pink", -1, 0.4f},
    {"hairdoughs_blue", -0.8f, 0.4f},
    {"hairdoughs_yellow", -0.6f, 0.3f},
    {"hairdoughs_green", -0.4f, 0.6f},
}};

/// The order in which they come in, with the pause after each.
constexpr std::array<std::pair<const char*, float>, 4> kArrivals{{
    {"hairdoughs_green", 0.3f},
    {"hairdoughs_blue", 0.3f},
    {"hairdoughs_yellow", 0.3f},
    {"hairdoughs_pink", 0.6f},
}};

/// The order in which they hop together once all are in.
constexpr std::array kHops{"hairdoughs_green", "hairdoughs_pink", "hairdoughs_yellow", "hairdoughs_blue"};

constexpr const char* kHandle = "doughtoolhand";
constexpr const char* kBox = "doughtoolbox";

}  // namespace

Routine HairDoughs::MakeUnicornHair() {
  co_await view->SetScene(0, 0.4f);
  co_await view->BringIn("doughtool", nullptr, 0.4f);
  co_await LiftHandle();
  co_await BringDoughs();
  co_await FillBox();
  co_await PressDown();
  co_await ShowOff();
}

// ---- The handle goes up and away

Routine HairDoughs::LiftHandle() {
  view->ShowMoveHand("doughtoolhandpos1", "doughtoolhandpos2");
  co_await view->WaitUITouchToolSet(Bind([this] { StartRoutine(Lift()); }), kHandle, false);
  co_await view->CanGo();
}

Routine HairDoughs::Lift() {
  view->HideMoveHand();
  view->PlayBigParticle("uptar2", Vec3(0, -1, 0));
  view->VoSound("pull", 0.2f);
  const NodeRef handle = view->Get(kHandle);
  // The handle has to be clear of the box before it slides aside, so only this upward move is
  // awaited. The slide of 0.4 seconds runs on into the 1 second pause that opens BringDoughs.
  co_await MoveLocalY(handle, 2.5f, 0.4f);
  MoveX(handle, -7, 0.4f);
  view->_canGo = true;
  view->RotateMa("doughtool", 3);
}

// ---- The doughs

Routine HairDoughs::BringDoughs() {
  co_await Seconds(1);
  view->Get("hairdoughs", true);
  for (const auto& [dough, pause] : kArrivals) {
    view->VoSound("bounce", 0.3f);
    view->Shake(dough, {}, 0.15f, 1);
    // The jump takes 0.6 seconds but the pause is mostly 0.3, so one dough takes off while the
    // last is still in the air. The 0.6 after pink lets it land before they all hop together.
    Jump(view->Get(dough), view->Get(std::string(dough) + "pos")->Position(), 0.7f, 2, 0.6f);
    co_await Seconds(pause);
  }
  for (const char* dough : kHops) view->JumpTwo(dough, 0.5f, 2, 0.6f);
  co_await Seconds(0.6f);
}

Routine HairDoughs::FillBox() {
  view->VoSound("60");
  view->Get(kBox, true);
  // Only the dough whose turn it is has the box as its target.
  for (const Dough& dough : kDoughs) {
    // The handler keeps a reference to the row, which is sound because kDoughs lives as long as
    // the program.
    view->OfferDrag(dough.name, kBox)
        .OnHoverEnterEvent.Add(Bind([this, &dough](NodeRef dragged, NodeRef box) {
          StartRoutine(Movehairdoughs(dragged, box, dough));
        }));
    co_await view->CanGo();
    co_await Seconds(dough.thenWait);
  }
}

// The row is a reference used after several waits, so a caller must pass one that outlives the
// routine.
Routine HairDoughs::Movehairdoughs(NodeRef dough, NodeRef box, const Dough& settling) {
  view->TakeFromHand(dough);
  co_await Jump(dough, box->Position(), 0.5f, 1, 0.2f);
  view->VoSound("drop_fruit");
  view->Shake(dough, {}, 0.15f, 1);
  co_await Seconds(0.5f);
  view->RotateMa("doughtool", 3);
  view->PlayBigParticle(fmt::format("uptar{}", Random().Range(2, 8)), Vec3(0, -1, 0));
  // The depths run from -1 for pink to -0.4 for green, each 0.2 higher than the one before, so the
  // doughs stack in table order. The sinking isn't awaited, but each row's thenWait is longer than
  // its 0.2 seconds.
  MoveLocalY(dough, settling.depth, 0.2f);
  view->_canGo = true;
}

// ---- The handle comes back and presses

Routine HairDoughs::PressDown() {
  MoveX(view->Get(kHandle), 0, 0.6f);
  // Slightly longer than the 0.6 second slide, so the handle is back over the box before it can be
  // tapped.
  co_await Seconds(0.7f);
  co_await view->WaitUITouchToolSet(Bind([this] { StartRoutine(Push()); }), kHandle, true);
  co_await view->CanGo();
}

Routine HairDoughs::Push() {
  view->VoSound("award11");
  view->VoSound("pull", 0.2f);
  view->HideMoveHand();
  view->PlayBigParticle("uptar10", Vec3(0, -1, 0));
  // Lift left the handle at 2.5, so this pushes it down by 1.
  co_await MoveLocalY(view->Get(kHandle), 1.5f, 0.6f);
  view->_canGo = true;
  view->RotateMa("doughtool", 3);
}

Routine HairDoughs::ShowOff() {
  co_await Seconds(0.8f);
  view->RotateMaTimer("doughtool", 2, 0.2f);
  view->PlayBigParticle("yanhua", Vec3(0));
  co_await Seconds(0.2f);
  // The press and doughs stay on show until the child taps, and are hidden only then.
  co_await view->NextTapped(Bind([this] { view->Hide({"hairdoughs", "doughtool"}); }));
}

COMPONENT(HairDoughs, Component) {
  // "Movehairdoughs_pink" and so on, for a scene that binds a dough's arrival itself.
  for (const HairDoughs::Dough& dough : kDoughs) {
    // Ends in the same Movehairdoughs as the handlers from FillBox, with the row held by reference
    // in the same way.
    wiring.Method(fmt::format("Move{}", dough.name),
                  [&dough](HairDoughs& step, NodeRef dragged, NodeRef box) {
                    return step.Movehairdoughs(dragged, box, dough);
                  });
  }
}

}  // namespace Level2
