#include "levels/level3/ice_machine.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/scene/wiring.h"
#include "levels/common/hold_work.h"
#include "levels/common/motion.h"
#include "levels/common/pour.h"
#include "painting/sprite_masks.h"

namespace Level3 {
namespace {

constexpr const char* kMachine = "icemachine";
constexpr const char* kScraper = "icemachineknife2";

/// What both spatulas spread: the milk, the mix that swirls in it, and the chocolate that melts into it. One
/// of the mix's tweens ends each spatula's spreading.
constexpr std::array kSpread{"icemachinemixs", "icemachine_drink", "icemachine_mix1", "icemachine_mix2",
                             "icemachine_mix3"};

/// The four rolls, which grow one after another while the scraper is held, and the scraper's own motion.
constexpr std::array kScraped{"icemachine_mix4", "icemachine_mix5", "icemachine_mix6", "icemachine_mix7",
                              kScraper};

struct Spatula {
  const char* name;
  const char* particle;
  const char* voice;  ///< Said as it arrives, if any.
};
constexpr std::array<Spatula, 2> kSpatulas{{
    {"icemachineknife1", "lovesome4", "32"},
    {"icemachineknife10", "lovesome2", nullptr},
}};
constexpr std::array kFirstGlow{"icemachineknife1_p"};
constexpr std::array kSecondGlow{"icemachineknife10_p"};
/// Either spatula lights the first one's glitter, which is gone by the time the second spreads.
HoldWork Spreading(const char* spatula, std::span<const char* const> glow) {
  return {.held = spatula,
          .sound = "frostingaudio",
          .tweens = kSpread,
          .glows = glow,
          .rubbed = true,
          .childTweens = "icemachine_chocolates"};
}
const std::array kSpreading{Spreading("icemachineknife1", kFirstGlow),
                            Spreading("icemachineknife10", kSecondGlow)};

struct Roll {
  const char* name;
  float hopSeconds;
  const char* praise;  ///< Said as it lands, if any.
  Vec3 shownAt;        ///< Where it is shown off, beside the others.
};
constexpr std::array<Roll, 4> kRolls{{
    {"icemachine_mix4", 0.35f, "award3", {-2.4f, 0, 0}},
    {"icemachine_mix5", 0.36f, nullptr, {-0.8f, 0, 0}},
    {"icemachine_mix6", 0.35f, "award5", {0.8f, 0, 0}},
    {"icemachine_mix7", 0.35f, nullptr, {2.4f, 0, 0}},
}};
constexpr int kLastRoll = 3;
/// Once the third roll is done, the last one is scraped faster.
constexpr int kFasterAfterRoll = 2;
constexpr float kFasterScraping = 0.765f;
/// The rolls hop off the plate onto the table behind the machine.
constexpr Vec3 kHop{0, 2.5f, 0};

/// The can turns over beside the machine and pours the milk onto its plate, bobbing.
const PourRow kMilk{.offset = {0.8f, 1, -0.5f},
                    .tilt = 110,
                    .travel = 0.3f,
                    .righting = 0.2f,
                    .fills = {{.node = "icemachine_drink"}},
                    .seconds = 1.8f,
                    .sounds = {{"add_water"}, {"drop_glitter"}, {"add_water", 0.8f}},
                    .sway = {0, 0.4f},
                    .legSeconds = 0.6f,
                    .particle = "TapPart",
                    .particleAt = "icemachine_drink",
                    .raisesCanGo = true};

}  // namespace

Routine IceMachine::MakeIcemachine() {
  co_await view->SetScene(0, 0.5f);
  co_await PourMilk();
  co_await Spread(0);
  co_await Spread(1);
  co_await Scrape();
  co_await ShowOff();
}

// ---- The milk

Routine IceMachine::PourMilk() {
  co_await view->ObsDomoveInAndWait(kMachine);
  co_await view->BringIn("icemachinedrink", "82", 0.45f);
  co_await view->DragAndWait("icemachinedrink", kMachine, BindRoutine(&IceMachine::Moveicemachinedrink),
                             0.5f);
}

Routine IceMachine::Moveicemachinedrink(NodeRef drink, NodeRef machine) {
  return Pour(*view, drink, machine, kMilk);
}

// ---- The spatulas

Routine IceMachine::Spread(int n) {
  const Spatula& spatula = kSpatulas[n];
  co_await view->BringIn(spatula.name, spatula.voice, 0.4f);
  view->OfferRangedRub(spatula.name, kMachine,
                       {Bind(&IceMachine::MoveInicemachineknife1), Bind(&IceMachine::Dropicemachineknife1),
                        Bind(&IceMachine::MoveOuticemachineknife1)});
  co_await view->CanGoAndPause(0.5f);
}

void IceMachine::MoveInicemachineknife1(NodeRef /*spatula*/, NodeRef /*machine*/) {
  Hold::Press(*view, kSpreading[0]);
}

void IceMachine::Dropicemachineknife1(NodeRef /*spatula*/) { Hold::Release(*view, kSpreading[0]); }

void IceMachine::FinishSpreading(int n) {
  Hold::End(*view, kSpreading[n]);
  Rotate(view->Get("icemachinemixs"), 0.1f, 0.2f);
  view->PlayBigParticle(kSpatulas[n].particle, {0, -0.6f});
}

// ---- The scraper

Routine IceMachine::Scrape() {
  view->SetCollider(kMachine, false);
  co_await Seconds(0.8f);
  co_await view->BringIn(kScraper, "84");
  view->OfferTouch(kScraper);
  co_await view->CanGoAndPause(0.65f);
}

void IceMachine::OnOownicemachineknife2() {
  view->Show({"shovelaudio", "icemachineknife2_p2"});
  isicemachineknife = true;
  view->PlayTweens(kScraped);
}

void IceMachine::OnUpicemachineknife2() {
  view->Get("shovelaudio", false);
  isicemachineknife = false;
  view->PauseTweens(kScraped);
}

void IceMachine::FixedStep() {
  if (!isicemachineknife) return;
  view->Get("icemachine_mix3")->Get<SpriteMask>()->Slide({Clock::Delta() * isicemachineknifetimer, 0});
}

void IceMachine::FinishRoll(int n) {
  const Roll& roll = kRolls[n];
  view->Get("icemachineknife2_p", false);
  if (n == kFasterAfterRoll) isicemachineknifetimer = kFasterScraping;
  if (n == kLastRoll) view->Get("icemachineknife2_p2", false);
  const NodeRef node = view->Get(roll.name);
  Jump(node, node->Position() + kHop, 0.5f, 1, roll.hopSeconds).OnComplete(Bind([this, n] {
    RollLanded(n);
  }));
  OnUpicemachineknife2();
  view->ClearSpriteTouchAndCollider(kScraper);
}

void IceMachine::RollLanded(int n) {
  const Roll& roll = kRolls[n];
  view->VoSound("bounce");
  if (roll.praise) view->VoSound(roll.praise);
  view->RotateMa(roll.name, 2);
  view->PlayRandomSmallParticle(roll.name);
  if (n != kLastRoll) {
    view->OfferTouch(kScraper);
    return;
  }
  view->Get("icemachine_mix3", false);
  view->DoneWith(kScraper);
  view->ObMoveAway("icemachine_machine", 0.2f);
}

// ---- The end

Routine IceMachine::ShowOff() {
  view->VoSound("85");
  for (const Roll& roll : kRolls) view->StepEndAnimation2(roll.name, 1.9f, true, {}, roll.shownAt);
  co_await Seconds(0.5f);
  const std::vector<std::string> rolls{kRolls[0].name, kRolls[1].name, kRolls[2].name, kRolls[3].name};
  co_await AnswerInTurn(*view, rolls, {.hop = 0.5f, .hopSeconds = 0.5f}, 0.25f, "bounce");
  view->PlayBigParticle("milcaidai", {0, -3});
  co_await Seconds(1);
  co_await view->NextTappedAfterShowcase(rolls);
}

COMPONENT(IceMachine, Component) {
  FIELD(isicemachineknife, isicemachineknifetimer);
  METHOD(Moveicemachinedrink, MoveInicemachineknife1, MoveOuticemachineknife1, Dropicemachineknife1,
         Finishicemachineknife1, Finishicemachineknife10);
  METHOD(OnOownicemachineknife2, OnUpicemachineknife2, Finishisicemachineknife1, Finishisicemachineknife2,
         Finishisicemachineknife3, Finishisicemachineknife4);
}

}  // namespace Level3
