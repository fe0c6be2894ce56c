#include "levels/level3/rolling.h"

#include <array>
#include <string>

#include "engine/scene/wiring.h"
#include "levels/common/hold_work.h"

namespace Level3 {
namespace {

/// The doughs in the order of the box; each is named "doughs_<colour>", its twin that hops in
/// "doughs_<colour>0".
constexpr std::array kColours{"pink", "orange", "yellow", "green", "blue", "purple"};

/// What the kneading works on: the box, each dough, and each dough's print in its cell and its lump.
constexpr std::array kKneaded{
    "doughsbox",       "doughs_pink",     "doughs_orange",   "doughs_yellow",   "doughs_green",
    "doughs_blue",     "doughs_purple",   "doughs_pink_0",   "doughs_pink_1",   "doughs_orange_0",
    "doughs_orange_1", "doughs_yellow_0", "doughs_yellow_1", "doughs_green_0",  "doughs_green_1",
    "doughs_blue_0",   "doughs_blue_1",   "doughs_purple_0", "doughs_purple_1",
};

constexpr std::array kKneadGlow{"doughsbox_p"};
const HoldWork kKneading{"doughsbox", "kneadaudio", kKneaded, kKneadGlow};

/// What the rolling works on: the dough on the board, its strands, and the stages of the rolled dough.
constexpr std::array kRolled{"doughs4",     "pink",        "orange",      "green",
                             "blue",        "yellow",      "purple",      "doughs4mix1",
                             "doughs4mix2", "doughs4mix3", "doughs4mix4", "doughs4mix5"};
constexpr std::array kRollGlows{"doughs4_p", "doughsbox_p"};
/// The pin's own glow shows only under the finger.
constexpr std::array kPinGlow{"doughline_p"};
const HoldWork kRolling{.held = "doughline",
                        .sound = "kneadaudio",
                        .tweens = kRolled,
                        .glows = kRollGlows,
                        .heldGlows = kPinGlow};

/// The rainbow dough.
const Finale kFinale{"122", "doughs4mix5", Finale::Moves, 1.4f, "par7_5", Vec3(0, -2.5f, 0), 1.5f};

}  // namespace

Routine Rolling::MakeRollDough() {
  view->ExChangeBG(0, -1);
  view->_canGo = false;
  view->Get("doughsbox", true);
  co_await Seconds(0.8f);
  co_await BringInDoughs();
  co_await Knead();
  co_await TipOut();
  co_await Roll();
  co_await view->ShowOff(kFinale);
}

// ---- The doughs hop in

Routine Rolling::BringInDoughs() {
  // The last of the box comes first; each hop starts before the one ahead of it has landed.
  for (auto colour = kColours.rbegin(); colour != kColours.rend(); ++colour) {
    const std::string inBox = fmt::format("doughs_{}", *colour);
    const NodeRef hopper = view->Get(inBox + "0", true);
    view->VoSound("bounce");
    Jump(hopper, view->Get(inBox)->Position(), 0.5f, 2, 0.6f).OnComplete(Bind([this, inBox, hopper] {
      view->Shake(inBox, {}, 0.15f, 1);
      view->Get(inBox, true);
      hopper->SetActive(false);
    }));
    co_await Seconds(colour + 1 == kColours.rend() ? 0.8f : 0.3f);
  }
}

// ---- Kneading

Routine Rolling::Knead() {
  view->VoSound("91");
  view->OfferHold("doughsbox");
  co_await view->CanGoAndPause(0.7f);
}

void Rolling::OnDowndoughsbox() { Hold::Press(*view, kKneading); }
void Rolling::OnUpdoughsbox() { Hold::Release(*view, kKneading); }

void Rolling::Finishdoughsbox() {
  view->VoSound("award16");
  Hold::End(*view, kKneading);
  for (const char* colour : kColours) view->RotateMa(fmt::format("doughs_{}", colour), 5);
  view->PlayBigParticle("upStar_1", Vec3(0, -1.7f, 0));
}

// ---- Tipping the doughs out

Routine Rolling::TipOut() {
  RotateLocal(view->Get("doughsbox"), 90, 0.6f);
  co_await Seconds(0.7f);
  view->Get("doughsboxclick", true);
  // The pulsing mark is the only cue: no hand taps here.
  co_await view->WaitUITouchToolSet(Bind(&Rolling::TipOutStrands), "doughsboxclick", false);
  // Empty now, it makes room.
  view->ObMoveAway("doughsbox", 0.5f);
  co_await Seconds(1.2f);
}

void Rolling::TipOutStrands() {
  view->Get("doughs4", true);
  view->Get("doughsboxclick", false);
  for (const char* colour : kColours) Fade(view->Get(colour), 1, 1);
  for (const NodeRef dough : view->Get("doughsbox")->Children()) {
    if (dough->ChildCount() > 1) Fade(dough->Child(1), 0, 1);
  }
  view->PlayBigParticle("upStar_1", Vec3(0, -1.5f, 0));
}

// ---- Rolling

Routine Rolling::Roll() {
  view->VoSound("92");
  view->ShowMoveHand("doughlinepos1", "doughlinepos2");
  view->Get("doughline", true);
  co_await view->CanGoAndPause(0.7f);
}

void Rolling::OnDowndoughline() { Hold::Press(*view, kRolling); }
void Rolling::OnUpdoughline() { Hold::Release(*view, kRolling); }

void Rolling::Finishdoughline() {
  Hold::End(*view, kRolling);
  view->Get("doughline", false);
  view->RotateMa("doughs4mix5", 3);
  view->PlayBigParticle("upStar_2", Vec3(0));
}

COMPONENT(Rolling, Component) {
  METHOD(OnDowndoughsbox, OnUpdoughsbox, Finishdoughsbox, OnDowndoughline, OnUpdoughline, Finishdoughline);
}

}  // namespace Level3
