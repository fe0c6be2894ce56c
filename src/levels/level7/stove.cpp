#include "levels/level7/stove.h"

#include <array>

#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "levels/common/held_stir.h"
#include "levels/common/hold_work.h"
#include "levels/common/pour.h"

namespace Level7 {

namespace {

constexpr const char* kPot = "2pot";
constexpr const char* kKnob = "stovenbtn";
constexpr const char* kBag = "creampipingbag";
/// Where the pot stands once it is off the stove, to cool.
constexpr Vec3 kTable{0, -1.6f, -1.8f};

// Each is tilted over what it fills and bobs above it, its stream (child 0) hanging from its lip; the
// chocolate and the pot run out of what they hold (child 1). Their parents stand at the origin.
PourRow Pouring(Vec3 offset, std::vector<PourRow::Fill> fills, int emptied, std::vector<PourRow::Cue> sounds,
                const char* particle) {
  return {.offset = offset,
          .aim = PourRow::Aim::Local,
          .tilt = 40,
          .stream = 0,
          .fills = std::move(fills),
          .emptied = emptied,
          .seconds = 2,
          .sounds = std::move(sounds),
          .sway = {0, 0.5f},
          .legSeconds = 0.7f,
          .particle = particle,
          .particleAt = Vec3(0),
          .settles = true,
          .raisesCanGo = true};
}

const PourRow kMilk = Pouring({1.2f, 1.45f, -3}, {{.node = "2milk_2", .to = 0.71f}}, -1,
                              {{"add_water"}, {"add_water", 1}}, "heartLinePar");
// clang-format off
const PourRow kChocolate = Pouring({1.3f, 1.6f, -3}, {{.node = "2chocolate_4", .to = 0.71f}}, 1,
    {{"drop_candy"}, {"drop_candy", 0.4f}, {"drop_candy", 0.8f}, {"drop_candy", 1.2f}, {"drop_candy", 1.6f}, {"drop_candy", 2}},
    nullptr);
// clang-format on
// The bag fills up as it is poured into, and its closed picture then hides the filling.
const PourRow kFilling =
    Pouring({1.2f, 2, 0}, {{.targetChild = 0}}, 1, {{"pour_batter"}, {"pour_batter", 1}}, "heartLinePar");

// The two stages of the stir: the chocolate melts into the milk, and then the whole goes smooth.
constexpr std::array kMeltingTweens{"2stir_2", "2chocolate_4"};
constexpr std::array kSmoothingTweens{"2stir_3"};
const StirPhase kMelting{"shovemix", kMeltingTweens, "shovemix_p"};
const StirPhase kSmoothing{"shovemix", kSmoothingTweens, "shovemix_p"};

// A tap sets the fan blowing over the pot for a while.
constexpr std::array kFanTweens{"2fan_21", "2fan_2"};
constexpr std::array kFanGlows{"2fan_2_p"};
const HoldWork kFan{nullptr, "magic_windaudio", kFanTweens, kFanGlows};

const Finale kFinale{"award13", kBag, Finale::Moves, 1.25f, "millove", Vec3(0, -1.8f, 0), 1};

}  // namespace

Routine Stove::MakeStove() {
  co_await view->BeginStep("stove");
  co_await Heat();
  co_await Stir();
  co_await Cool();
  co_await Fill();
  co_await view->ShowOff(kFinale);
}

// ---- Milk and chocolate, and the fire

Routine Stove::Heat() {
  co_await view->BringIn("2milk_1", nullptr, 0.2f);
  co_await view->DragAndWait("2milk_1", kPot, "2milk_1", "stove", BindRoutine(&Stove::Move2milk_1), 0.5f);

  co_await view->BringIn("2chocolate_2", "110", 0.2f);
  co_await view->DragAndWait("2chocolate_2", kPot, "2chocolate_2", "stove",
                             BindRoutine(&Stove::Move2chocolate_2));
  view->Shake("stove", {}, 0.15f, 1);
  co_await Seconds(0.7f);

  view->VoSound("111");
  co_await view->TapAndWait(BindRoutine(&Stove::LightFire), kKnob, true);
}

Routine Stove::Move2milk_1(NodeRef milk, NodeRef pot) { return Pour(*view, milk, pot, kMilk); }
Routine Stove::Move2chocolate_2(NodeRef chocolate, NodeRef pot) {
  return Pour(*view, chocolate, pot, kChocolate);
}

Routine Stove::LightFire() {
  view->VoSound("button_turn");
  const NodeRef knob = view->Get(kKnob);
  co_await RotateLocal(knob, knob->LocalAngle() + 180, 0.4f, Turn::Beyond360);
  view->Show({"boilaudio", "stovefire"});
  view->_canGo = true;
}

Routine Stove::PutFireOut() {
  view->PlayBigParticle("par165", Vec3(3.67f, -0.24f, 0));
  co_await RotateLocal(view->Get(kKnob), -90, 0.4f);
  view->Hide({"boilaudio", "stovefire"});
}

// ---- Stirring, while the spatula is held in the pot

Routine Stove::Stir() {
  co_await Seconds(0.3f);
  co_await view->BringIn("shovemix", "112", 0.3f);
  HeldStir::Offer(*view, kMelting, kPot, "shovemix", "stove");
  co_await view->CanGo();

  view->PraiseWithStars("award11", "TapPart", Vec3(0));
  co_await Seconds(0.35f);
  // The step goes on as the knob turns back.
  co_await view->TapAndPause(BindRoutine(&Stove::PutFireOut), kKnob, 1.3f);
}

void Stove::FInishi2stir_2() { HeldStir::Switch(*view, kMelting, kSmoothing); }

void Stove::Finishi2stir_3() { HeldStir::Finish(*view, kSmoothing); }

// ---- Off the stove, to cool under the fan

Routine Stove::Cool() {
  view->OfferShown("stovep1", "stovep2").OnHoverInEvent.Add(BindRoutine(&Stove::Movestovep1));
  co_await view->CanGoAndPause(1.5f);

  co_await view->CallIn("113", "2fan_2", 0.5f);
  co_await view->TapAndWait(BindRoutine(&Stove::BlowFan), "fanbtn", true, 2);
}

Routine Stove::Movestovep1(NodeRef mitt, NodeRef /*place*/) {
  // Once only: the mitt is gone from the hand with its place.
  view->TakeFromHand(mitt);
  view->Get(kPot)->SetParent(view->Get("MakeStove"));
  view->Hide({"stovep1", "stovep2"});
  MoveX(view->Get("stove"), 8, 1).OnComplete(Bind([this] {
    view->Get("stove", false);
    view->_canGo = true;
  }));
  co_await Seconds(0.42f);
  view->Shake(kPot, {}, 0.15f, 1);
  co_await Jump(view->Get(kPot), kTable, 0.5f, 1, 0.3f);
  view->PraiseWithStars("award22", "upStar_1", Vec3(0, -1.5f, 0));
}

Routine Stove::BlowFan() {
  for (const float at : {0.0f, 1.0f, 2.0f}) view->VoSound("fan", at);
  view->ShowFrame("fanbtn", 1);
  view->PlayBigParticle("baokaibig", "fanbtn");
  // The pot steams while the fan blows.
  view->Get("2pot_p", true)->Get<Particles>()->Play();
  Hold::Press(*view, kFan);
  co_await Seconds(3);

  Hold::End(*view, kFan);
  view->ShowFrame("fanbtn", 0);
  view->ObMoveAway("2fan_2", 0.2f);
  view->Get("2pot_p", false);
  view->VoSound("award12");
  view->Cheer(kPot, {.squash = 0.07f, .hop = 0.6f, .hopSeconds = 0.6f}, "uptar5", kPot);
}

// ---- Into the piping bag

Routine Stove::Fill() {
  view->JumpOnto(kPot, "movepot", 0.5f, 0.3f);
  co_await Seconds(0.6f);
  co_await view->BringIn(kBag, nullptr, 0.2f);
  // The bag takes the pour only now that it has arrived, and a tap only once it is full.
  view->SetCollider(kBag, true);
  view->OfferDrag("movepot", kBag).OnHoverInEvent.Add(BindRoutine(&Stove::Movemovepot));
  co_await view->CanGoAndPause(1.2f);

  view->ShowClickHand(kBag);
  view->OfferTouchDown(kBag, BindRoutine(&Stove::OnDowncreampipingbag));
  co_await view->CanGoAndPause(1.8f);
}

Routine Stove::Movemovepot(NodeRef pot, NodeRef bag) { return Pour(*view, pot, bag, kFilling); }

Routine Stove::OnDowncreampipingbag() {
  view->HideClickHand();
  view->Get("creampipingbag_p", true);
  view->VoSound("magic7");
  view->ClearSpriteTouchAndCollider(kBag);
  view->_canGo = true;
  Fade(view->Get(kBag), 0, 1.6f);
  Fade(view->Get("creampipingbag2"), 1, 1.2f);
  co_await Fade(view->Get("creampipingbag1"), 0, 1.6f);
  view->Get("creampipingbag_p", false);
}

COMPONENT(Stove, Component) {
  METHOD(Move2milk_1, Move2chocolate_2, FInishi2stir_2, Finishi2stir_3, Movestovep1, Movemovepot,
         OnDowncreampipingbag);
}

}  // namespace Level7
