#include "levels/level6/piping_bags.h"

#include <array>

#include "engine/core/random.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/sprite_drag.h"
#include "level_framework/base_view.h"
#include "levels/common/hold_work.h"
#include "levels/common/motion.h"
#include "painting/display_sprite_frames.h"

namespace Level6 {
namespace {

constexpr float kOpenY = -2.6f;     ///< Where an unfolded bag lies, in its parent.
constexpr float kClosedY = -0.85f;  ///< And one folded shut.

/// A set of three bags, with the pen and the plate of paints that stripe them.
struct BagSet {
  std::array<const char*, 3> bags;  ///< In the order of play: each takes the paint of the same dip.
  const char* pen;
  const char* plate;
  const char* paint;                  ///< The paint on the pen's tip, which rubs off onto the bag.
  std::array<const char*, 3> spots;   ///< The plate's paints, in the order of the dips.
  std::array<Vec3, 3> dips;           ///< Where the pen stands in each, in its parent.
  std::array<const char*, 3> praise;  ///< As each bag's stripes are done, if anything.
  const char* penArrives;             ///< Said once the plate is in, if anything.
  bool praisesUnfolding;              ///< "award11" at the first bag, "award12" at the third.
  bool saysFoldShut;                  ///< "fold" as a bag folds shut, as it does as one unfolds.
  bool plateWobbles;                  ///< After each dip, with a sparkle.

  // The handlers of the set, under the names that the set's tools are bound to.
  void (PipingBags::*unfold)(NodeRef, NodeRef);
  void (PipingBags::*foldShut)(NodeRef, NodeRef);
  void (PipingBags::*dip)(NodeRef, NodeRef);
  void (PipingBags::*rubIn)(NodeRef, NodeRef);
  void (PipingBags::*rubOut)(NodeRef, NodeRef);
  void (PipingBags::*drop)(NodeRef);
};

// clang-format off
const BagSet kSets[]{
    {{"bagpinks", "bagoranges", "bagyellows"}, "colorpen", "coloplate1", "colorpen_color",
     {"coloplate1_pink", "coloplate1_orange", "coloplate1_yellow"},
     {Vec3(-0.57f, 3.14f, -0.142f), Vec3(-1.37f, 2.89f, -0.142f), Vec3(-1.64f, 2.41f, -0.142f)},
     {"award4", "award5", "award6"}, "92", true, true, false,
     &PipingBags::Movebagpinks_1p1, &PipingBags::Movebagpinks_2p1, &PipingBags::Movecolorpen,
     &PipingBags::Moveincolorpenpink, &PipingBags::Moveoutcolorpenpink, &PipingBags::Dropcolorpenpink},
    {{"baggreens", "bagblues", "bagpurples"}, "colorpen2", "coloplate2", "colorpen2_color",
     {"coloplate2_green", "coloplate2_blue", "coloplate2_purple"},
     {Vec3(-1.05f, 2.01f, -0.142f), Vec3(-0.18f, 2.02f, -0.142f), Vec3(-0.69f, 2.53f, -0.142f)},
     {"award5", nullptr, "award2"}, nullptr, false, false, true,
     &PipingBags::Movebagpinks_1p12, &PipingBags::Movebagpinks_2p12, &PipingBags::Movecolorpen2,
     &PipingBags::Moveincolorpenpink2, &PipingBags::Moveoutcolorpenpink2, &PipingBags::Dropcolorpenpink2},
};
// clang-format on

// What a bag is made of, by position: its closed picture holding the stripes that show through it, and its
// open picture holding the stripes being painted.
NodeRef ClosedBag(NodeRef bag) { return bag->Child(0); }
NodeRef OpenBag(NodeRef bag) { return bag->Child(1); }
Ref<SceneTween> Stripes(NodeRef bag) { return OpenBag(bag)->Child(0)->Get<SceneTween>(); }

/// A bag's tabs: "bagpinks_1p1" goes onto "bagpinks_1p2" to unfold it, "bagpinks_2p1" onto "bagpinks_2p2" to
/// fold it shut.
enum Fold { kUnfold = 1, kFoldShut = 2 };
std::string Tab(const char* bag, Fold fold, int end) { return fmt::format("{}_{}p{}", bag, int(fold), end); }

/// The pen's paint rubs off, with its sound, only while the pen is over the bag; the bag's own stripes go
/// with it.
HoldWork RubOf(const BagSet& set) { return {nullptr, "brush_glitteraudio", {&set.paint, 1}, {}, false}; }

/// The burst that ends each unfolding and folding.
const char* Puff() { return Random().Pick(std::array{"uptar4", "uptar5"}); }

}  // namespace

Routine PipingBags::MakeDrawPipingbag() {
  co_await Seconds(0.5f);
  co_await view->BringInThree("bagoranges", nullptr, "bagpinks", "bagyellows");
  co_await FoldEach(0, kUnfold, 0.2f, 0.7f);
  co_await StripeAll(0);
  co_await FoldEach(0, kFoldShut, 0.4f, 0);
  co_await SwapSets();
  co_await FoldEach(1, kUnfold, 0.2f, 0.7f);
  co_await StripeAll(1);
  co_await FoldEach(1, kFoldShut, 0.2f, 0);
  co_await StandOnTips();
  co_await view->EndStep({"128", "yanhua", Vec3(0), 1.5f, {"bagss2"}, false, 0, ""});
}

Routine PipingBags::FoldEach(int set, int fold, float pause, float lastPause) {
  const BagSet& bags = kSets[set];
  for (const char* bag : bags.bags) {
    const std::string tab = Tab(bag, Fold(fold), 1);
    const std::string mark = Tab(bag, Fold(fold), 2);
    view->OfferShown(tab, mark).OnHoverEnterEvent.Add(Bind(fold == kUnfold ? bags.unfold : bags.foldShut));
    co_await view->CanGoAndPause(bag == bags.bags.back() ? lastPause : pause);
  }
}

Routine PipingBags::StripeAll(int set) {
  const BagSet& bags = kSets[set];
  co_await view->ObsDomoveInAndWait(bags.plate);
  if (bags.penArrives) view->VoSound(bags.penArrives);
  co_await view->BringIn(bags.pen, nullptr, 0.2f);
  OfferPlate(set);
  // Dips and stripes follow one another in the handlers, until the third bag is striped.
  co_await view->CanGoAndPause(0.2f);
}

Routine PipingBags::SwapSets() {
  view->VoSound("award7");
  co_await Seconds(1.6f);
  co_await view->SlideOff({"bagyellows", "bagpinks", "bagoranges"}, 8, 0.8f);
  co_await Seconds(0.4f);
  co_await view->BringGroupIn("bagss2");
}

Routine PipingBags::StandOnTips() {
  view->VoSound("award8");
  co_await Seconds(0.6f);
  for (const char* bag : kSets[1].bags) RotateLocal(view->Get(bag), -180, 0.6f).Relative();
  co_await Seconds(0.6f);
  for (const char* bag : kSets[1].bags) view->Shake(bag);
  view->_canGo = false;
}

// ---- Unfolding and folding shut

void PipingBags::Refold(int set, int fold, NodeRef tab, NodeRef mark) {
  if (fold == kUnfold && kSets[set].praisesUnfolding) {
    ++movebagpinksIndex;
    if (movebagpinksIndex == 1) view->VoSound("award11");
    if (movebagpinksIndex == 3) view->VoSound("award12");
  }
  view->HideMoveHand();
  view->Hide({tab, mark});
  if (fold == kUnfold || kSets[set].saysFoldShut) view->VoSound("fold");
  // The bag of the set whose tab for that fold this is.
  for (const char* name : kSets[set].bags) {
    if (tab->name != Tab(name, Fold(fold), 1)) continue;
    const NodeRef bag = view->Get(name);
    bagpname = name;
    MoveLocalY(bag, fold == kUnfold ? kOpenY : kClosedY, 0.3f).Delay(0.6f);
    StartRoutine(fold == kUnfold ? Open(bag) : Close(bag));
  }
}

Routine PipingBags::Open(NodeRef bag) {
  Fade(OpenBag(bag), 1, 0.3f);
  co_await Fade(ClosedBag(bag), 0, 0.6f);
  view->PlayBigParticle(Puff(), bag);
  Answer(*view, bag, {.squash = 0.15f, .wobble = 1});
  view->_canGo = true;
}

Routine PipingBags::Close(NodeRef bag) {
  Fade(ClosedBag(bag)->Child(0), 1, 0.3f);
  Fade(ClosedBag(bag), 1, 0.3f);
  Fade(OpenBag(bag)->Child(0), 0, 0.6f);
  co_await Fade(OpenBag(bag), 0, 0.6f);
  view->RotateMa(bag, 2);
  view->_canGo = true;
  co_await Seconds(0.3f);
  view->PlayBigParticle(Puff(), bag);
}

// ---- Dipping and striping

void PipingBags::OfferPlate(int set) {
  const BagSet& bags = kSets[set];
  view->SetCollider(bags.plate, true);
  view->OfferDrag(bags.pen, bags.plate).OnHoverEnterEvent.Add(Bind(bags.dip));
}

Routine PipingBags::Dip(int set, NodeRef pen, NodeRef target) {
  const BagSet& bags = kSets[set];
  Pen& state = pens_[set];
  view->TakeFromHand(pen);
  view->SetCollider(target, false);
  const int dip = ++state.arrivals;
  if (target->name != bags.plate || dip > 3) co_return;
  ++state.dips;
  state.dipAt = bags.dips[dip - 1];
  co_await MoveLocal(pen, state.dipAt, 0.2f);
  co_await TakePaint(pen, state.dips - 1, bags.spots[dip - 1]);

  if (bags.plateWobbles) {
    view->RotateMa(target, 10);
    view->PlayRandomSmallParticle(target);
  }
  pen->Get<SpriteDrag>()->BackPosition();
  pen->Get<SpriteDragHoverListener>()->callBack.OnHoverEnterEvent.RemoveAllListeners();
  co_await Seconds(0.2f);
  view->OpenSpriteDragAndCollider(pen);
  if (dip == 3) view->ObMoveAway(target, 0.2f);
  OfferBag(set, bags.bags[dip - 1]);
}

void PipingBags::OfferBag(int set, const char* bag) {
  const BagSet& bags = kSets[set];
  view->SetCollider(bag, true);
  auto& events = view->OfferRub(bags.pen, bag, bags.pen, bag + std::string("_2"));
  events.OnHoverInEvent.Add(Bind(bags.rubIn));
  events.OnHoverExitEvent.Add(Bind(bags.rubOut));
  events.OnDropEvent.Add(Bind(bags.drop));
}

Routine PipingBags::TakePaint(NodeRef pen, int display, const char* spot) {
  const NodeRef paint = pen->Child(0);
  paint->Get<DisplaySpriteFrames>()->displayIndex = display;
  Fade(paint, 1, 1.2f);
  Fade(view->Get(spot), 0, 1.2f);
  for (float delay : {0.0f, 0.4f, 0.8f}) view->VoSound("brush_drop", delay);
  co_await MoveLocalX(pen, 0.3f, 0.4f).Relative().Yoyo(3);
}

NodeRef PipingBags::BagBeingStriped(int set) const {
  const int striped = pens_[set].striped;
  return striped < 3 ? view->Get(kSets[set].bags[striped]) : NodeRef();
}

void PipingBags::Rub(int set) {
  Fade(view->Get(kSets[set].paint), 0, 0.8f);
  Hold::Press(*view, RubOf(kSets[set]));
  view->HideMoveHand();
  if (const NodeRef bag = BagBeingStriped(set)) Stripes(bag)->Play();
}

void PipingBags::StopRubbing(int set) {
  Hold::Release(*view, RubOf(kSets[set]));
  if (const NodeRef bag = BagBeingStriped(set)) Stripes(bag)->Pause();
}

void PipingBags::EndStripes(int set, const std::string& bag) {
  const BagSet& bags = kSets[set];
  Pen& state = pens_[set];
  const int striped = ++state.striped;
  if (striped <= 3 && bags.praise[striped - 1]) view->VoSound(bags.praise[striped - 1]);
  // The next bag's stripes have not begun: this leaves the pen's paint where it is.
  StopRubbing(set);
  view->ClearSpriteDragAndCollider(bags.pen);
  view->Shake(bag);
  view->SetCollider(bag, false);
  view->PlayRandomSmallParticle(bag);
  if (striped >= 3) return view->DoneWith(bags.pen);
  view->Get<SpriteDrag>(bags.pen)->BackPosition();
  StartRoutine(BaseView::DelayCallBack(0.2f, Bind([this, set] { OfferPlate(set); })));
}

COMPONENT(PipingBags, Component) {
  METHOD(Movebagpinks_1p1, Movebagpinks_1p12, Movebagpinks_2p1, Movebagpinks_2p12, Movecolorpen,
         Movecolorpen2, Moveincolorpenpink, Moveincolorpenpink2, Moveoutcolorpenpink, Moveoutcolorpenpink2,
         Dropcolorpenpink, Dropcolorpenpink2, FinishiBagpinksCream1, FinishiBagpinksCream2);
}

}  // namespace Level6
