#include "levels/level7/creams.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "engine/scene/wiring.h"
#include "levels/common/held_stir.h"
#include "levels/common/motion.h"
#include "levels/common/pour.h"
#include "shell/widgets/progress_indicator.h"

namespace Level7 {

struct Creams::Cream {
  const char* bowl;
  const char* bottle;                   ///< Pours its colour into the bowl, three bottles at a time,
  const char* named;                    ///< saying this as it begins.
  std::array<const char*, 2> whisking;  ///< The scene tween of each phase, on a node of the bowl.
  std::array<const char*, 2> finishes;  ///< What the scene calls as each of them ends.
  float starSeconds;                    ///< How long its star, "<bowl>star", shows once it is done.
  float progress;                       ///< Of the bar, once it is done.
  const char* praise;                   ///< If any.
};

namespace {

using Cream = Creams::Cream;

constexpr const char* kBigBowl = "creambowl";
constexpr const char* kWhisk = "creammix";
constexpr const char* kProgressKey = "creammix";
/// How long what has slid in bounces, before its tools can be taken without taking that pose home.
constexpr float kBounce = 0.4f;
/// A small bowl's answer to a pour of cream or colour.
constexpr Motion kSmallHop{.squash = 0.15f, .hop = 0.2f, .hopSeconds = 0.6f};

const Finale kFinale{"131", "bowlss", Finale::Moves, 1, "par184", Vec3(0, -2, 0), 1.5f, Ad::Requested};

// Whisked in this order. The first phases of the last three are finished by names with a "y" after "Finishi".
// clang-format off
constexpr std::array<Cream, 6> kCreams{{
    {"redbowl1",    "redjuice",    "fruit7",  {"redbowl_stir1", "redbowl_stir2"},       {"Finishiredbowl_stir1", "Finishiredbowl_stir2"},        0.8f, 0.2f,  nullptr},
    {"orangebowl1", "orangejuice", "fruit_8", {"orangebowl_stir1", "orangebowl_stir2"}, {"Finishiorangebowl_stir1", "Finishiorangebowl_stir2"},  0.8f, 0.4f,  "award2"},
    {"yellowbowl1", "yellowjuice", "fruit_4", {"yellowbowl_stir1", "yellowbowl_stir2"}, {"Finishiyellowbowl_stir1", "Finishiyellowbowl_stir2"},  0.8f, 0.5f,  nullptr},
    {"greenbowl1",  "greenjuice",  "fruit_9", {"greenbowl_stir1", "greenbowl_stir2"},   {"Finishiygreenbowl_stir1", "Finishigreenbowl_stir2"},   0.8f, 0.65f, "award3"},
    {"bluebowl1",   "bluejuice",   "fruit_5", {"bluebowl_stir1", "bluebowl_stir2"},     {"Finishiybluebowl_stir1", "Finishibluebowl_stir2"},     0.8f, 0.85f, nullptr},
    {"purplebowl1", "purplejuice", "fruit_3", {"purplebowl_stir1", "purplebowl_stir2"}, {"Finishiypurplebowl_stir1", "Finishipurplebowl_stir2"}, 0.5f, 1.0f,  "award4"},
}};
// clang-format on
const std::span kFirstBottles = std::span(kCreams).first<3>();
const std::span kSecondBottles = std::span(kCreams).last<3>();

// The big bowl tips its cream from its left rim, its stream (child 0), into the small bowl's cream (child 0),
// which grows as the big bowl's own shrinks by a tenth a pour.
const PourRow kBaseCream{.offset = {1, 1, -0.1f},
                         .tilt = 30,
                         .stream = 0,
                         .fills = {{.node = "creambowl_cream"}, {.targetChild = 0}},
                         .seconds = 1.5f,
                         .sounds = {{"pour_batter"}},
                         .sway = {0, 0.65f},
                         .legSeconds = 0.5f};

// A bottle is turned upside down over its bowl: its stream (child 0) runs, its juice (child 1) runs out, and
// the bowl's colour (child 1) grows.
const PourRow kJuice{.offset = {0, 1, -0.1f},
                     .tilt = -180,
                     .stream = 0,
                     .fills = {{.targetChild = 1}},
                     .fadesOut = 1,
                     .seconds = 1.5f,
                     .sounds = {{"pour_batter"}},
                     .sway = {0, 0.4f},
                     .legSeconds = 0.5f};

/// A phase of the whisking of a bowl. The whisk plays its own tween whenever it works, and shows its sparkle
/// from the first stroke until the bowl is done.
StirPhase Whisking(const Cream& cream, int phase) {
  return {.stirrer = kWhisk,
          .tweens = std::span(&cream.whisking[phase], 1),
          .highlight = "creammix_p",
          .hidesHint = phase == 0,
          .playsStirrerTween = true};
}

/// Hands the whisk over to the bowl, for its first phase.
void OfferWhisk(GameViewController& view, const Cream& cream) {
  HeldStir::Offer(view, Whisking(cream, 0), cream.bowl, kWhisk, cream.bowl);
}

/// Lists the bowls of a group of bottles that has slid in, and only then opens the bottles, glowing.
void OfferBottles(GameViewController& view, std::span<const Cream> creams) {
  for (const Cream& cream : creams) view.juicesList.push_back(view.Get(cream.bowl));
  for (const Cream& cream : creams) {
    view.OpenSpriteDragAndCollider(cream.bottle);
    view.Get(cream.bottle)->Find("glow")->SetActive(true);
  }
}

}  // namespace

Routine Creams::MakeCreams() {
  co_await view->BeginStep();
  view->VoSound("105");
  co_await view->SlideIn({"bowls1", "bowls2"});
  co_await view->BringIn(kBigBowl, nullptr, 0.6f);
  co_await PourBases();
  co_await PourJuices();
  co_await Whisk();
  co_await view->ShowOff(kFinale);
}

Routine Creams::PourBases() {
  for (const Cream& cream : kCreams) view->bolwsList.push_back(view->Get(cream.bowl));
  co_await view->OfferToolAndWait(kBigBowl, view->bolwsList.front());

  view->PlayBigParticle("11", Vec3(0, -1.8f, 0));
  for (const Cream& cream : kCreams) {
    Answer(*view, cream.bowl, {.squash = 0.15f, .hop = 0.5f, .hopSeconds = 0.6f});
    co_await Seconds(0.4f);
  }
  co_await Seconds(0.35f);
}

Routine Creams::PourJuices() {
  co_await view->BringIn("juices1", "106", kBounce);
  for (const Cream& cream : kCreams) view->SetCollider(cream.bowl, true);
  OfferBottles(*view, kFirstBottles);
  co_await view->HintAndWait(kFirstBottles.front().bottle, kFirstBottles.front().bowl, 0.5f);

  // The second group has no hint hand: the bottles glow.
  co_await view->BringIn("juices2", nullptr, kBounce);
  OfferBottles(*view, kSecondBottles);
  co_await view->CanGoAndPause(0.5f);
}

Routine Creams::Whisk() {
  co_await view->CallIn("107", kWhisk, kBounce);
  OfferWhisk(*view, kCreams.front());
  co_await view->CanGoAndPause(0.7f);
}

Routine Creams::MoveBowlsList(NodeRef bowl, NodeRef small) {
  const int pour = ++movebowlIndex;
  view->creambowl_creamfl -= 0.1f;
  PourRow row = kBaseCream;
  row.fills.front().to = view->creambowl_creamfl;
  return PourInTurn(*view, bowl, small, view->bolwsList, std::move(row), Bind([this, small, pour] {
    if (pour == 3) view->VoSound("award16");
    if (pour == 5) view->VoSound("award17");
    // The odd pours end with a wobble of the bowl, the even ones with a hop.
    view->Sparkle(small->name, pour % 2 == 1 ? Motion{.wobble = 8} : kSmallHop);
    view->SetCollider(small, false);
  }));
}

void Creams::Movejuicesred(NodeRef bottle, NodeRef small) {
  PourRow row = kJuice;
  const auto own = std::ranges::find(kCreams, bottle->name, &Cream::bottle);
  if (own != kCreams.end()) row.sounds.insert(row.sounds.begin(), {own->named});
  if (const NodeRef glow = bottle->Find("glow")) glow->SetActive(false);
  StartRoutine(Pour(*view, bottle, small, std::move(row), Bind([this, small] {
    std::erase(view->juicesList, small);
    view->Sparkle(small->name, kSmallHop);
    if (view->juicesList.empty()) view->_canGo = true;
  })));
}

void Creams::Movecreammix(NodeRef /*whisk*/, NodeRef /*small*/) { view->HideMoveHand(); }

void Creams::Whisked(const Cream& cream, int phase) {
  if (phase == 0) return HeldStir::Switch(*view, Whisking(cream, 0), Whisking(cream, 1));

  const NodeRef star = view->Get(std::string(cream.bowl) + "star", true);
  StartRoutine(view->DelayCallBack(cream.starSeconds, Bind([star] { star->SetActive(false); })));
  view->indicator->showProgress(kProgressKey);
  view->indicator->setProgress(kProgressKey, cream.progress);
  if (cream.praise) view->VoSound(cream.praise);
  HeldStir::End(*view, Whisking(cream, 1));
  view->SetCollider(cream.bowl, false);
  view->Sparkle(cream.bowl, {.wobble = 8});

  if (&cream == &kCreams.back()) return view->DoneWith(kWhisk);
  view->SendHome(kWhisk, Bind([this, next = &cream + 1] { OfferWhisk(*view, *next); }));
}

COMPONENT(Creams, Component) {
  METHOD(MoveBowlsList, Movejuicesred, Movecreammix);
  for (const Cream& cream : kCreams) {
    for (int phase : {0, 1}) {
      wiring.Method(cream.finishes[phase], [&cream, phase](Creams& step) { step.Whisked(cream, phase); });
    }
  }
}

}  // namespace Level7
