#include "levels/level6/scoop_cream.h"

#include <algorithm>
#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "input/sprite_touch.h"
#include "levels/common/hold_work.h"
#include "levels/common/motion.h"

namespace Level6 {

/// What a bag's handler does when its moment comes: the thing it moves answers, and stars burst.
struct ScoopCream::Reaction {
  const char* handler;
  Motion motion;
  const char* particle;
};

/// One bag. Its parts are named after it: "1" and "2" the open bag's front and nozzle, "_cream" the cream in
/// it, "_1" the shut bag, "_2" the clip on it, and "move…_2" the clip that the child brings.
struct ScoopCream::Bag {
  std::string name;
  const char* glass;
  Reaction pressedIn;  ///< Its tween has taken it to the bottom of the glass, which answers.
  Reaction tied;       ///< Its clip has reached it, and the bag answers.
};

/// Three bags, pressed in, filled and tied together. Their scoop carries three portions from its bowl, one
/// into each bag; the portions are named after it, "creamscoop1cream1" to "creamscoop1cream3".
struct ScoopCream::Batch {
  int firstBag;         ///< Its bags are this one of the table and the next two, in glass order.
  const char* arrival;  ///< As the bags come in.
  const char* handler;  ///< The scoop's, which the scene binds.
  const char* scoop;
  const char* bowl;
  const char* beforeFilling;  ///< As the bowl is called for, if anything.
  float pauseBeforeScoopVoice;
  const char* scoopVoice;
  float pauseAfterScoopVoice;
  std::array<float, 3> creamGrowth;  ///< How long the cream in each bag takes to rise.
  bool landingSpeaks;                ///< The second portion says "drop_batter" as it lands, not as it tips.
  bool bowlSlidesOut;                ///< After the third dip; otherwise it is carried off to the left.
  const char* filled;
  float pauseBetweenClips;
};

namespace {

constexpr std::array kSinkingParts{Hold::kItself};
/// Held down, a bag sinks by its own tween, with no sound; its end is the bag's own.
const HoldWork kSinking{.endsStep = false, .partTweens = kSinkingParts};

// In glass order within each batch.
// clang-format off
const ScoopCream::Bag kBags[]{
    {"cups1_1bagpink", "cups1_1", {"Finishicups1_1bagpink", {.squash = 0.15f}, "uptar4"},
     {"Movemovecups1_1bagpink_2", {.wobble = 10}, "upStar_2"}},
    {"cups1_2bagorange", "cups1_2", {"Finishicups1_2bagorange", {.squash = 0.15f, .hop = 0.6f, .hopSeconds = 0.6f}, "uptar6"},
     {"Movemovecmovecups1_2bagorange_2", {.hop = 0.3f, .hopSeconds = 0.5f}, "upStar_3"}},
    {"cups1_3bagyellow", "cups1_3", {"Finishicups1_3bagyellow", {.squash = 0.15f}, "uptar5"},
     {"Movemovecmovecups1_3bagyellow_2", {.wobble = 10}, "TapPart"}},
    {"cups1_1baggreen", "cups1_1", {"Finishicups1_1baggreen", {.wobble = 8}, "uptar4"},
     {"Movemovecups1_1baggreen_2", {.wobble = 10}, "upStar_2"}},
    {"cups1_2bagblue", "cups1_2", {"Finishicups1_2bagblue", {.wobble = 11}, "uptar6"},
     {"Movemovecmovecups1_2bagblue_2", {.hop = 0.3f, .hopSeconds = 0.5f}, "upStar_3"}},
    {"cups1_3bagpurple", "cups1_3", {"Finishicups1_3bagypurple", {.squash = 0.15f}, "uptar5"},
     {"Movemovecmovecups1_3bagpurple_2", {.wobble = 10}, "TapPart"}},
};
// clang-format on

// clang-format off
const ScoopCream::Batch kBatches[]{
    {0, "42", "Movecreamscoop1", "creamscoop1", "creambowl1", nullptr, 0.3f, "94", 0, {0.4f, 0.4f, 0.4f}, true, false,
     "award9", 0.2f},
    {3, "11_1", "Movecreamscoop2", "creamscoop2", "creambowl2", "award10", 0, "94_1", 0.3f, {0.8f, 0.8f, 0.5f}, false,
     true, "award11", 0.3f},
};
// clang-format on

/// The cream left in the bowl after each dip, by the scoop's count of calls.
constexpr std::array<std::pair<int, float>, 3> kDips{{{1, 1}, {3, 0.8f}, {5, 0.6f}}};

/// The batch's bag in glass `glass` (0 to 2).
const ScoopCream::Bag& BagOf(const ScoopCream::Batch& batch, int glass) {
  return kBags[batch.firstBag + glass];
}

/// The batch's bags, in glass order.
std::array<NodeRef, 3> BagsOf(const StepController& view, const ScoopCream::Batch& batch) {
  return {view.Get(BagOf(batch, 0).name), view.Get(BagOf(batch, 1).name), view.Get(BagOf(batch, 2).name)};
}

}  // namespace

Routine ScoopCream::MakeScoopCream() {
  co_await Seconds(0.5f);
  co_await view->BringGroupIn("cups1");

  for (const Batch& batch : kBatches) {
    co_await PressBagsIn(batch);
    co_await FillBags(batch);
    co_await TieBags(batch);
    co_await (&batch == &kBatches[0] ? SendBagsAway(batch) : ShowOffBags(batch));
  }
}

// ---- Down into the glasses

Routine ScoopCream::PressBagsIn(const Batch& batch) {
  view->_canGo = false;
  const auto [left, middle, right] = BagsOf(*view, batch);
  pipingbagList = {middle, left, right};

  co_await view->BringInThree(middle, batch.arrival, left, right);
  for (const NodeRef& bag : pipingbagList) bag->Child(0)->SetActive(true);
  co_await Seconds(0.2f);
  for (const NodeRef& bag : pipingbagList) view->SetCollider(bag, true);
  co_await Until([this] { return pipingbagList.empty(); }, "every bag to be held down into its glass");
}

void ScoopCream::OnDowmcups1_1bagpink(const std::string& name) {
  Hold::Press(*view, kSinking, view->Get(name));
}

void ScoopCream::OnUpcups1_1bagpink(const std::string& name) {
  Hold::Release(*view, kSinking, view->Get(name));
}

void ScoopCream::PressedIn(const Bag& bag) {
  view->VoSound("drop_fruit");
  const NodeRef node = view->Get(bag.name);
  std::erase(pipingbagList, node);
  node->Child(0)->SetActive(false);
  Hold::Release(*view, kSinking, node);
  // Down in its glass, it is done with the finger; its collider stays for the scoop and the clip.
  view->Get<SpriteTouch>(node)->SetEnabled(false);
  Answer(*view, bag.glass, bag.pressedIn.motion);
  view->PlayBigParticle(bag.pressedIn.particle, bag.glass);
}

// ---- The scoop

Routine ScoopCream::FillBags(const Batch& batch) {
  if (batch.beforeFilling) view->VoSound(batch.beforeFilling);
  view->_canGo = false;
  co_await Seconds(0.3f);
  co_await view->BringIn(batch.bowl, nullptr, batch.pauseBeforeScoopVoice);
  view->VoSound(batch.scoopVoice);
  co_await Seconds(batch.pauseAfterScoopVoice);
  co_await view->ObsDomoveInAndWait(batch.scoop);

  view->OfferTool(batch.scoop, batch.bowl);
  co_await view->CanGoAndPraise(batch.filled, 0.3f);
}

void ScoopCream::Scooped(const Batch& batch, NodeRef tool, NodeRef target) {
  view->TakeFromHand(tool);
  int& calls = &batch == &kBatches[0] ? movecreamscoopIndex : movecreamscoop2Index;
  const int call = ++calls;
  view->SetCollider(target, false);
  if (target->name == batch.bowl) StartRoutine(Dip(batch, tool, target, call));
  for (int glass = 0; glass < 3; ++glass) {
    if (target->name == BagOf(batch, glass).name) StartRoutine(Pour(batch, tool, glass));
  }
}

Routine ScoopCream::Dip(const Batch& batch, NodeRef tool, NodeRef bowl, int call) {
  // The bowl's parent stands at the origin, so its place in the world is the scoop's local one too.
  co_await MoveLocal(tool, bowl->Position() + Vec3(0.8f, 0.7f, -4), 0.2f);
  co_await RotateLocal(tool, -41, 0.2f);
  view->VoSound("add_cream");
  const auto dipped = std::ranges::find(kDips, call, &std::pair<int, float>::first);
  if (dipped == kDips.end()) co_return;
  const int dip = static_cast<int>(dipped - kDips.begin()) + 1;
  Scale(view->Get(fmt::format("{}_cream", batch.bowl)), dipped->second, 0.2f);
  view->Get(fmt::format("{}cream{}", batch.scoop, dip), true);
  co_await RotateLocal(tool, -64, 0.2f);

  tool->Get<SpriteDrag>()->BackPosition();
  co_await Seconds(0.2f);
  if (dip == 3 && batch.bowlSlidesOut) view->ObMoveAway(batch.bowl, 0.2f);
  if (dip == 3 && !batch.bowlSlidesOut) MoveLocalX(view->Get(batch.bowl), -8, 1);
  view->OfferDrag(tool, BagOf(batch, dip - 1).name);
}

Routine ScoopCream::Pour(const Batch& batch, NodeRef tool, int glass) {
  const NodeRef bag = view->Get(BagOf(batch, glass).name);
  co_await Move(tool, bag->Position() + Vec3(1.3f, 2, -4), 0.15f);
  co_await RotateLocal(tool, -37.606f, 0.2f);
  if (!(batch.landingSpeaks && glass == 1)) view->VoSound("drop_batter");
  const NodeRef portion = view->Get(fmt::format("{}cream{}", batch.scoop, glass + 1));
  Scale(portion, 1, 0.2f);
  StartRoutine(Land(batch, glass, portion));
  co_await RotateLocal(tool, -62, 0.2f);

  if (glass < 2) {
    co_await view->ReturnAndOffer(tool, batch.bowl, 0.35f);
    co_return view->SetCollider(batch.bowl, true);
  }
  co_await Seconds(0.15f);
  view->DoneWith(tool);
}

Routine ScoopCream::Land(const Batch& batch, int glass, NodeRef portion) {
  const Bag& bag = BagOf(batch, glass);
  co_await Jump(portion, view->Get(bag.name)->Position(), 0.8f, 1, 0.2f);
  if (batch.landingSpeaks && glass == 1) view->VoSound("drop_batter");
  view->Nudge(bag.glass, 0.1f, 0.3f);
  portion->SetActive(false);
  const std::string cream = bag.name + "_cream";
  co_await Scale(view->Get(cream), 1, batch.creamGrowth[glass]);
  view->PlayRandomSmallParticle(cream);
}

// ---- The clips

Routine ScoopCream::TieBags(const Batch& batch) {
  for (int glass = 0; glass < 3; ++glass) {
    const Bag& bag = BagOf(batch, glass);
    const std::string clip = "move" + bag.name + "_2";
    co_await view->BringIn(clip, nullptr, 0.2f);
    view->SetCollider(bag.name, true);
    co_await view->DragAndWait(clip, bag.name, Bind([this, &bag](NodeRef dragged, NodeRef /*bag*/) {
                                 StartRoutine(Tied(bag, dragged));
                               }));
    if (glass < 2) co_await Seconds(batch.pauseBetweenClips);
  }
}

Routine ScoopCream::Tied(const Bag& bag, NodeRef clip) {
  co_await view->LayInPlace(clip, bag.name + "_2", 0.2f, "bow");
  view->VoSound("drop_bow");
  Answer(*view, bag.name, bag.tied.motion);
  view->PlayBigParticle(bag.tied.particle, bag.name + "_cream");

  Fade(view->Get<Sprite>(bag.name + "_1"), 1, 0.3f);
  for (const char* open : {"1", "2", "_cream"}) Fade(view->Get<Sprite>(bag.name + open), 0, 0.5f);
  co_await Fade(view->Get<Sprite>(bag.name), 0, 0.5f);
  view->_canGo = true;
}

// ---- Away, and the show

Routine ScoopCream::SendBagsAway(const Batch& batch) {
  view->VoSound("award2");
  view->_canGo = false;
  view->PlayBigParticle("star3", Vec3(0, 5.5f, 0));
  const std::array<NodeRef, 3> bags = BagsOf(*view, batch);

  Tween lifted;
  for (const NodeRef& bag : bags) lifted = MoveLocalY(bag, 3, 0.6f);
  co_await lifted;
  for (const NodeRef& bag : bags) view->RotateMa(bag, 10);
  co_await Seconds(0.7f);
  co_await view->SlideOff({bags.begin(), bags.end()}, 7, 1);
}

Routine ScoopCream::ShowOffBags(const Batch& batch) {
  view->VoSound("award1");
  const std::array<NodeRef, 3> bags = BagsOf(*view, batch);
  for (const NodeRef& bag : bags) {
    MoveY(bag, 2, 0.4f);
    bag->SetParent(view->Get("MakeScoopCream"));
  }
  co_await Seconds(0.4f);
  for (const char* glass : {"cups1_1", "cups1_2", "cups1_3"}) view->ObMoveAway(glass, 0.2f);
  co_await Seconds(0.6f);
  co_await HopInStand({bags.begin(), bags.end()});
  view->_canGo = false;
  co_await view->EndStep(
      {nullptr,
       "celebrate",
       Vec3(0),
       1,
       {"cups1_1baggreen", "cups1_2bagblue", "cups1_3bagpurple", "creambowl1", "3cream_1_5"},
       true});
}

Routine ScoopCream::HopInStand(std::vector<NodeRef> hoppers) {
  view->VoSound("bounce1");
  MoveLocalX(view->Get("endpipingbags", true), 7, 0.6f);
  for (int n = 1; n <= 3; ++n) hoppers.push_back(view->Get(fmt::format("endpipingbags_{}", n)));
  for (const NodeRef& bag : hoppers) {
    Answer(*view, bag, {.squash = 0.15f, .hop = 0.3f, .hopSeconds = 0.6f});
    if (bag == hoppers[2]) view->VoSound("95");
    if (bag != hoppers.back()) co_await Seconds(0.4f);
  }
}

COMPONENT(ScoopCream, Component) {
  METHOD(OnDowmcups1_1bagpink, OnUpcups1_1bagpink);
  for (const ScoopCream::Bag& bag : kBags) {
    wiring.Method(bag.pressedIn.handler, [&bag](ScoopCream& step) { step.PressedIn(bag); });
    wiring.Method(bag.tied.handler,
                  [&bag](ScoopCream& step, NodeRef clip, NodeRef /*bag*/) { return step.Tied(bag, clip); });
  }
  for (const ScoopCream::Batch& batch : kBatches) {
    wiring.Method(batch.handler, [&batch](ScoopCream& step, NodeRef tool, NodeRef target) {
      step.Scooped(batch, tool, target);
    });
  }
}

}  // namespace Level6
