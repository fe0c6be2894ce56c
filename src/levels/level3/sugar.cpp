/*
 * Cooks the syrup in a single coroutine that awaits its stages in turn: two pours, the knob, the
 * stirring, the knob again and the closing show. The tap and drag handlers do the work while that
 * coroutine is suspended, and the knob tells it to go on by raising the view's _canGo. The
 * stirring works on the layer that the sugar pour has shown, so the stages depend on their order.
 */
#include "levels/level3/sugar.h"

#include <array>

#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "levels/common/hold_work.h"
#include "levels/common/pour.h"

namespace Level3 {
namespace {

// Each shows what it pours, its first child, and what it adds to the pot shows as the pour begins.
PourRow Ingredient(Vec3 offset, float tilt, const char* layer, std::vector<PourRow::Cue> sounds,
                   const char* particle, Vec3 particleAt) {
  // Both ingredients share these timings and the raised _canGo; offset, tilt, layer, sounds and
  // particle are what differ, so a change here alters both pours.
  return {.offset = offset,
          .tilt = tilt,
          .fills = {{.node = layer, .shows = true}},
          .seconds = 1.8f,
          .sounds = std::move(sounds),
          .sway = {0, 0.55f},
          .legSeconds = 0.6f,
          .particle = particle,
          .particleAt = particleAt,
          .raisesCanGo = true};
}

const PourRow kSyrup =
    Ingredient({0.5f, 1, -1}, 60, "SugarStove_oil", {{"add_water"}}, "uptar4", {0, -0.8f, 0});
const PourRow kSugar = Ingredient({0, 1.2f, -1}, -30, "SugarStove_sugar",
                                  {{"add_sugar"}, {"add_sugar", 0.75f}}, "heartLinePar", Vec3(0));

constexpr std::array kMelting{"SugarStove_sugar"};
constexpr std::array kStirGlow{"mixsugartool_p"};
/// The bubbles rise while the pot is stirred.
const HoldWork kStirring{.held = "mixsugartool",
                         .sound = "stir_wateraudio",
                         .tweens = kMelting,
                         .glows = kStirGlow,
                         .rubbed = true,
                         .childTweens = "SugarStove_paopaos"};
constexpr float kKnobSeconds = 0.6f;

/// The syrup, cooked, swirling as it is shown off.
const Finale kFinale{"123", "SugarStove_stove", Finale::Moves, 1, "dressPar", Vec3(0), 1, Ad::Requested};

}  // namespace

Routine Sugar::MakeSugar() {
  view->ExChangeBG(1, -1);
  view->_canGo = false;
  co_await Seconds(0.5f);
  co_await view->ObsDomoveInAndWait("SugarStove");
  co_await view->BringIn("syrup");
  co_await view->DragAndWait("syrup", "SugarStove_stove", BindRoutine(&Sugar::Movesyrup2));

  co_await Seconds(0.5f);
  co_await view->BringIn("sugar", "94");
  co_await view->DragAndWait("sugar", "SugarStove_stove", BindRoutine(&Sugar::Movesugar2));

  co_await Seconds(0.5f);
  co_await TurnKnob(90, Bind(&Sugar::LightFire));
  co_await Seconds(0.8f);
  co_await Stir();
  co_await Seconds(0.8f);
  co_await TurnKnob(0.1f, Bind(&Sugar::PutFireOut));
  co_await Seconds(1);
  view->VoSound("magic_swirl");
  co_await view->ShowOff(kFinale);
}

// ---- Syrup and sugar

Routine Sugar::Movesyrup2(NodeRef bottle, NodeRef pot) { return Pour(*view, bottle, pot, kSyrup); }

// kSugar lives at namespace scope, so the row stays valid while the returned routine is still
// pouring.
Routine Sugar::Movesugar2(NodeRef bag, NodeRef pot) { return Pour(*view, bag, pot, kSugar); }

// ---- The fire

Routine Sugar::TurnKnob(float angle, Action turned) {
  // The angle and the callback are copied, since the turn ends 0.6 seconds after the tap handler
  // has returned.
  const Action tap = Bind([this, angle, turned] {
    const NodeRef knob = view->Get("SugarStovebtn");
    view->PlayBigParticle("toolsmall", knob);
    RotateLocal(knob, angle, kKnobSeconds).OnComplete(Bind([this, turned] {
      // The callback comes before the flag, so the fire has already changed when MakeSugar moves
      // on.
      turned();
      view->_canGo = true;
    }));
    view->VoSound("button_on");
  });
  co_await view->TapAndWait(tap, "SugarStovebtn", true);
}

void Sugar::LightFire() { view->Show({"SugarStove_firep", "SugarStove_stove_ovenp"}); }

void Sugar::PutFireOut() {
  view->Hide({"SugarStove_firep", "SugarStove_stove_ovenp"});
  view->ObMoveAway("SugarStove_", 0.2f);
  view->Get("SugarStove_paopaos", false);
}

// ---- Stirring

Routine Sugar::Stir() {
  co_await view->BringIn("mixsugartool", "95");
  // Leaving the pot and letting go of the tool both end in Dropmixsugartool, so the work and the
  // tool's animation stop either way.
  view->OfferRangedRub(
      "mixsugartool", view->Get("SugarStove_stovebox", true),
      {Bind(&Sugar::MoveInmixsugartool), Bind(&Sugar::Dropmixsugartool), Bind(&Sugar::MoveOutmixsugartool)});
  co_await view->CanGo();
}

void Sugar::MoveInmixsugartool(NodeRef tool, NodeRef /*pot*/) {
  Hold::Press(*view, kStirring);
  tool->Get<Rig>()->SetEnabled(true);
}

void Sugar::Dropmixsugartool(NodeRef tool) {
  Hold::Release(*view, kStirring);
  tool->Get<Rig>()->SetEnabled(false);
}

void Sugar::Finishmixsugartool() {
  // The stirrer may still be held in the pot at this moment, so the hold is released and the rig
  // stopped before the work is ended.
  Dropmixsugartool(view->Get("mixsugartool"));
  Hold::End(*view, kStirring);
  view->PlayBigParticle("22", Vec3(0, -1.5f, 0));
}

COMPONENT(Sugar, Component) { METHOD(Finishmixsugartool); }

}  // namespace Level3
