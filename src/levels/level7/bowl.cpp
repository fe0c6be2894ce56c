/*
 * Runs the bowl step as one coroutine that stops at each thing the child must do, while short
 * handlers do the work and let it go on. MakeBowl brings in a tool and waits; the tool reaching
 * the bowl starts a Pour described by a constant row, and the end of a stir tween calls a Finishi
 * handler. The two sides meet in the view's _canGo flag, which the lid's handler raises itself and
 * the pour rows raise through raisesCanGo. Each stir follows its pours, because it also plays
 * tweens on the contents they filled.
 */
#include "levels/level7/bowl.h"

#include <array>

#include "engine/scene/wiring.h"
#include "levels/common/held_stir.h"
#include "levels/common/pour.h"

namespace Level7 {

namespace {

constexpr const char* kBowl = "1bowl_2";

// Each holds what it pours in child 0, and shows its stream, child 1, while it pours.
PourRow Pouring(const char* from, Vec3 offset, float tilt, const char* poured, float seconds,
                std::vector<PourRow::Cue> sounds, Vec2 sway, const char* particle) {
  // The sway keeps three legs whatever the duration: 2.4 seconds of almond meal gives legs of 0.8,
  // and 1.8 seconds of sugar or egg whites gives 0.6.
  return {.from = from,
          .offset = offset,
          .tilt = tilt,
          .stream = 1,
          .fills = {{.node = poured}},
          .emptied = 0,
          .seconds = seconds,
          .sounds = std::move(sounds),
          .sway = sway,
          .legSeconds = seconds / 3,
          .targetWobble = 8,
          .particle = particle,
          .raisesCanGo = true};
}

const PourRow kAlmondMeal =
    Pouring(kBowl, {-0.2f, 2.2f, -0.1f}, 105, "1almondmeal_5", 2.4f, {{"add_powder"}}, {1.5f, 0}, "uptar6");
const PourRow kSugar = Pouring("1sugar_3", {0.6f, 1.2f, -0.1f}, 100, "1sugar_3", 1.8f,
                               {{"add_sugar"}, {"add_sugar", 0.7f}}, {0, 0.5f}, "uptar5");
const PourRow kEggWhites = Pouring("1eggwhite_2", {0.6f, 1.2f, -0.1f}, 95, "1eggwhite_2", 1.8f,
                                   {{"pour_batter"}, {"pour_batter", 0.8f}}, {0, 0.5f}, "uptar4");

// The stirs. Their handlers: MoveIn, Drop and MoveOut, followed by stir1mix, stir1mix2 and Sti2two.
constexpr std::array kFirstStirring{"1sti_1", "1almondmeal_5", "1sugar_3"};
constexpr std::array kEggStirring{"1sti_2", "1eggwhite_2"};
constexpr std::array kSmoothing{"1sti_4"};
const StirPhase kFirstStir{"stir1mix", kFirstStirring, "stir1mix_p"};
const StirPhase kEggStir{"stir2mix", kEggStirring, "stir2mix_p"};
// Second phase of the egg stir, with the same stirrer as the first; false because the first phase
// has already hidden the hint.
const StirPhase kSmoothStir{"stir2mix", kSmoothing, "stir2mix_p", false};

const Finale kFinale{"130", kBowl, Finale::Hops, 1, "Ps", Vec3(0), 1.5f};

/// When a stir's voice, "104", is said: as its stirrer comes, or once it is there.
enum class Said { AsItComes, OnceThere };
/// Brings in the stirrer of the stir's first phase and offers it over the bowl.
Routine Stir(GameViewController& view, const StirPhase& first, Said said) {
  co_await view.CallIn(said == Said::AsItComes ? "104" : nullptr, first.stirrer);
  HeldStir::Offer(view, first, kBowl, first.stirrer, "1sugar_3");
  // Spoken after the offer, so the stirrer can already be taken while the voice plays.
  if (said == Said::OnceThere) view.VoSound("104");
  co_await view.CanGoAndPause(0.5f);
}

/// The stir ends with its last phase: the bowl shows it is done and the step goes on.
void StirDone(GameViewController& view, const StirPhase& last) {
  HeldStir::Finish(view, last);
  view.Cheer(kBowl, {.hop = 0.8f, .hopSeconds = 0.6f}, "upStar_1", Vec3(0, -1, 0));
}

}  // namespace

Routine Bowl::MakeBowl() {
  co_await view->BeginStep(kBowl);
  co_await PourAlmondMeal();
  co_await PourIn("102", "sugart", "1sugar_3", &Bowl::Movesugart);
  co_await Stir(*view, kFirstStir, Said::AsItComes);
  co_await PourIn("103", "eggbowl", kBowl, &Bowl::Moveeggbowl);
  co_await Stir(*view, kEggStir, Said::OnceThere);
  view->RotateMa(kBowl, 5);
  co_await view->ShowOff(kFinale);
}

Routine Bowl::PourAlmondMeal() {
  co_await view->ObsDomoveInAndWait("almondmeal_1");
  view->ShowMoveHand("almondmeal_1doorp1", "almondmeal_1doorp2");
  // The jar itself is offered for dragging only after the lid's handler has raised _canGo, so it
  // can't be poured while shut.
  view->OfferTouchDown("almondmeal_1door", BindRoutine(&Bowl::OnDownalmondmeal_1door));
  co_await view->CanGoAndPraise("101", 0.5f);
  co_await view->DragAndWait("almondmeal_1", kBowl, Bind(&Bowl::Movealmondmeal_1), 0.5f);
}

Routine Bowl::PourIn(const char* voice, const char* from, const char* hintTo, Handler pours) {
  co_await view->CallIn(voice, from);
  // The drop target is the bowl for both, but the hint may point elsewhere: the sugar's goes to
  // "1sugar_3".
  co_await view->DragAndWait(from, kBowl, from, hintTo, Bind(pours), 0.5f);
}

Routine Bowl::OnDownalmondmeal_1door() {
  const NodeRef lid = view->Get("almondmeal_1door");
  view->VoSound("lid_turn");
  view->HideMoveHand();
  // Done before the first wait, so a second tap can't start this routine again while the lid
  // turns.
  view->ClearSpriteTouchAndCollider(lid);
  view->RotateMa(lid, 5);
  co_await Seconds(0.6f);
  co_await MoveLocalY(lid, 1.91f, 0.4f);
  view->PlayRandomSmallParticle("almondmeal_1door");
  co_await Seconds(0.65f);
  // Raised about 1.65 seconds after the tap (0.6 + 0.4 + 0.65), before the lid slides off, so the
  // step goes on during its last 1.2 seconds.
  view->_canGo = true;
  co_await MoveLocalX(lid, 8, 1.2f);
  lid->SetActive(false);
}

void Bowl::Movealmondmeal_1(NodeRef jar, NodeRef bowl) { StartRoutine(Pour(*view, jar, bowl, kAlmondMeal)); }
void Bowl::Movesugart(NodeRef sugar, NodeRef bowl) { StartRoutine(Pour(*view, sugar, bowl, kSugar)); }
void Bowl::Moveeggbowl(NodeRef eggs, NodeRef bowl) { StartRoutine(Pour(*view, eggs, bowl, kEggWhites)); }

void Bowl::Finishistir1mix() { StirDone(*view, kFirstStir); }

// Despite its name, this ends the first phase of the egg stir; Finishistir1mix2 ends the second.
void Bowl::Finishistir1mix22() { HeldStir::Switch(*view, kEggStir, kSmoothStir); }

void Bowl::Finishistir1mix2() { StirDone(*view, kSmoothStir); }

COMPONENT(Bowl, Component) {
  METHOD(OnDownalmondmeal_1door, Movealmondmeal_1, Movesugart, Moveeggbowl, Finishistir1mix,
         Finishistir1mix22, Finishistir1mix2);
}

}  // namespace Level7
