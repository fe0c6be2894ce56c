/*
 * Runs the picking and the washing of the berries, built on three carries that share one pattern.
 * Carry lists the pieces of a row, a Move routine answers each drop by landing the berry and
 * hinting at the next, and the last drop sets view->_canGo to release the waiting step. Between
 * the second and third carry comes the wash, where hover and end callbacks play and pause the
 * tweens and a finish callback releases the step. The lists and counters are members because they
 * must last from one drop to the next.
 */
#include "levels/level5/blueberries.h"

#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/gestures/pointer_followers.h"
#include "input/ugui_drag.h"
#include "levels/common/carry.h"
#include "levels/common/motion.h"
#include "levels/common/numbered.h"
#include "painting/display_sprite_frames.h"
#include "shell/block_layer.h"

namespace Level5 {
namespace {

// More than kPicked, so picking ends on the count of drops and not on an empty list.
constexpr int kOnTheGrass = 13;
constexpr int kPicked = 4;  ///< What the basket holds, and so what is washed and goes into the bowl.

constexpr const char* kBasket = "1basket_1";
constexpr const char* kPoolBasket = "baskets";
constexpr const char* kWash = "1dirt raspberries";
constexpr const char* kBowl = "bluebowl";
constexpr const char* kPoolBerries = "1dirt raspberries_1_";
/// Where the wash leaves the berries, whichever way the rub last rocked them.
constexpr float kWashRest = -0.55f;

/// The berries on the grass are a family, but each lands in the basket's slot of the count of drops so far,
/// not of its own number.
constexpr CarryRow kPicking{
    .pieces = "landblueberry", .slots = "1basket_1_", .count = kOnTheGrass, .hintTo = kBasket};
// The four berries wait, locked, until they are listed: one dropped before would leave the list short.
constexpr CarryRow kIntoPool{
    .pieces = kPoolBasket, .slots = kPoolBerries, .count = kPicked, .hintTo = "1water_1"};
// The slots that kIntoPool fills are the pieces of this row: the berries seen in the pool are the
// ones dragged on to the bowl.
constexpr CarryRow kIntoBowl{
    .pieces = kPoolBerries, .slots = kBowl, .count = kPicked, .hintTo = kBowl, .seconds = 0.3f};

std::string BasketSlot(int n) { return Numbered(kPicking.slots, n); }
std::string PoolBerry(int n) { return Numbered(kPoolBerries, n); }

}  // namespace

// ---- Picking

Routine Blueberries::MakeBlueberry() {
  // The layer stays up until Carry::Begin has listed the berries, so the child can't drop one that
  // isn't in the list yet.
  BlockLayer::Show();
  co_await view->SetScene(2, 0.5f, {"MakeBlueberryp", "1pickingraspberries_1_2"});
  view->VoSound("67");
  co_await view->BringIn(kBasket, nullptr, 0.5f);

  Carry::Begin(*view, kPicking, blueberryList);
  BlockLayer::Remove();
  co_await view->CanGo();

  co_await view->EndStep(
      {"120",
       "Ps",
       Vec3(0),
       1,
       {"MakeBlueberryp", "MakeBlueberrybg", "blueberrtshader", "1pickingraspberries_1_2", kBasket}});
}

Routine Blueberries::Movelandblueberryi(NodeRef berry, NodeRef /*basket*/) {
  // Counted before the first wait, so each drop has its own number. The local copy keeps that
  // number through the waits below, whatever happens to the member.
  const int n = ++movelandblueberryiIndex;
  Carry::Take(*view, kPicking, berry, blueberryList);
  // The basket is full: the berries left on the grass stay there.
  if (n == kPicked) {
    // Done before the landing is awaited, so no fifth berry can be dragged while the fourth is
    // still in the air. With 13 on the grass and 4 taken, 9 are locked.
    for (NodeRef left : blueberryList) view->ClearSpriteDragAndCollider(left);
  }
  co_await Carry::Land(*view, kPicking, berry, n);
  view->Shake(BasketSlot(n));
  view->Nudge(kBasket, 0.1f, 0.3f);
  BasketTakes(n);

  co_await Seconds(0.3f);
  // Drops 1 to 3 end in this branch, which lets the child go on. The fourth passes it by and shows
  // the basket 0.6 seconds after its answer.
  if (n < kPicked) {
    BlockLayer::Remove();
    Carry::HintNext(*view, kPicking, blueberryList);
    co_return;
  }
  co_await Seconds(0.3f);
  co_await ShowBasket();
}

void Blueberries::BasketTakes(int n) {
  const bool isOdd = n % 2 == 1;
  view->PlayBigParticle(isOdd ? "uptar5" : "uptar6", kBasket);
  Answer(*view, kBasket,
         isOdd ? Motion{.squash = 0.15f, .hop = 0.5f, .hopSeconds = 0.6f} : Motion{.wobble = 10});
}

Routine Blueberries::ShowBasket() {
  const NodeRef basket = view->Get(kBasket);
  // Not awaited, so the basket grows while it jumps.
  Scale(basket, 1.2f, 0.5f);
  co_await JumpLocal(basket, Vec3(0, 0, -3), 0.6f, 2, 0.6f);
  view->Show({"MakeBlueberrybg", "blueberrtshader"});
  // The fourth drop skipped the Remove in Movelandblueberryi, so the layer comes down at this
  // point instead.
  BlockLayer::Remove();
  view->Shake(kBasket);
  view->PlayBigParticle("Ps", Vec3(0));
  view->_canGo = true;
}

// ---- Washing

Routine Blueberries::MakeWaterBlueberry() {
  co_await view->SetScene(1, 0.5f, {"1pool_1"});
  view->VoSound("68");
  co_await view->BringIn(kPoolBasket, nullptr, 0.1f);
  co_await Carry::BeginAndWait(*view, kIntoPool, waterblueList);

  view->SetCollider("1pool_1", false);
  co_await Seconds(0.8f);
  co_await view->TapAndWait(BindRoutine(&Blueberries::RunWater), "1pool_4", true, 3.5f);

  co_await Wash();

  co_await view->ObsDomoveInAndWait(kBowl);
  co_await Carry::BeginAndWait(*view, kIntoBowl, waterblue2List);
  co_await view->ShowOffBowl("longaward9", kBowl, "1pool_1", false);
}

Routine Blueberries::Movewaterblues(NodeRef berry, NodeRef /*pool*/) {
  // CarryIn leaves the berry's own number in waterblueIndex, unlike picking, where the order of
  // drops counts. If berry 3 is dropped first, pool berry 3 is the one that shakes.
  co_await view->CarryIn(kIntoPool, berry, waterblueList, waterblueIndex);
  BlockLayer::Remove();
  view->Shake(PoolBerry(waterblueIndex));
  // True while a berry is left to hint at, so only the last drop goes on to send the basket away
  // and release the step.
  if (Carry::HintNext(*view, kIntoPool, waterblueList)) co_return;
  view->RotateMa(kPoolBasket, 10);
  co_await Seconds(0.75f);
  view->ObMoveAway(kPoolBasket);
  view->_canGo = true;
}

Routine Blueberries::RunWater() {
  view->VoSound("award12");
  view->VoSound("button_press");
  view->PlayBigParticle("baokaibig", "1pool_4");
  const Ref<DisplaySpriteFrames> button = view->Get<DisplaySpriteFrames>("1pool_4");
  button->displayIndex = 1;
  view->Get("1pool_1_p", true);
  co_await Seconds(0.3f);

  // Releases the tap's wait before the water is in: the two scales below take 3 seconds and
  // nothing in this routine waits for them.
  view->_canGo = true;
  view->VoSound("add_water");
  view->VoSound("add_water", 1);
  Scale(view->Get("1water_1"), 0.5f, 3);
  // The button is captured by value because the routine has returned by the time this runs, 3
  // seconds later. It puts the switch back to its first picture.
  Scale(view->Get("1water_2"), 0.5f, 3).OnComplete(Bind([button] { button->displayIndex = 0; }));
  view->PlayBigParticle("22", Vec3(0, -1.83f, 0), true, "vocal/magic_bubble");
}

Routine Blueberries::Wash() {
  view->Get("waterhand2", true);
  view->ShowMoveHand("waterpos1", "waterpos2");
  view->Get("waterhand2_p", true)->Get<HandP>()->SetEnabled(true);
  // A hand let go half-way is shown the way again.
  view->Get<UGUIDrag>("waterhand")->OnTweenOverAction.Add(Bind([this](Ref<UGUIDrag>) {
    // FinishiWaterBlueberry hides waterhand2, so a hand that glides back after the wash is done
    // brings up no new hint.
    if (view->Get("waterhand2")->IsActive()) view->ShowMoveHand("waterpos1", "waterpos2");
  }));
  co_await view->CanGoAndPraise("award13", 0.5f);
}

void Blueberries::OnwaterhandHover() {
  view->Get("wash_fruitaudio", true);
  Log("OnwaterhandHover");
  view->Get<SceneTween>(kWash)->Play();
  // These tweens sit on each berry's child 0. The berry has another of its own, which
  // FinishiWaterBlueberry pauses.
  for (int n = 1; n <= kPicked; ++n) view->Get(PoolBerry(n))->Child(0)->Get<SceneTween>()->Play();
}

// Pauses what OnwaterhandHover plays and rewinds nothing, so the next rub goes on from where this
// one stopped.
void Blueberries::OnEnd() {
  view->Get("wash_fruitaudio", false);
  for (int n = 1; n <= kPicked; ++n) view->Get(PoolBerry(n))->Child(0)->Get<SceneTween>()->Pause();
  view->Get<SceneTween>(kWash)->Pause();
}

void Blueberries::FinishiWaterBlueberry() {
  view->Hide({"wash_fruitaudio", "waterhand2_p", "waterhand2", "waterhand"});
  view->HideMoveHand();
  view->PlayBigParticle("millove", Vec3(0, -1.6f, 0));
  const NodeRef wash = view->Get(kWash);
  wash->Get<SceneTween>()->Pause();
  // The step is released only when the wash has come to rest, so the berries aren't offered for
  // the bowl while they still slide.
  MoveLocalX(wash, kWashRest, 0.15f).OnComplete(Bind([this] {
    view->_canGo = true;
    for (int n = 1; n <= kPicked; ++n) {
      const std::string berry = PoolBerry(n);
      Answer(*view, berry, {.squash = 0.15f, .hop = 0.8f, .hopSeconds = 0.6f});
      view->Get<SceneTween>(berry)->Pause();
    }
  }));
}

Routine Blueberries::Movewaterblue2s(NodeRef berry, NodeRef /*bowl*/) {
  co_await view->CarryIn(kIntoBowl, berry, waterblue2List, ovewaterblue2sIndex);
  BlockLayer::Remove();
  view->Nudge(kBowl, 0.1f, 0.3f);
  // The same test as in Movewaterblues, but nothing has to leave the scene, so the step is
  // released as soon as the bowl starts to wobble.
  if (Carry::HintNext(*view, kIntoBowl, waterblue2List)) co_return;
  view->RotateMa(kBowl, 15);
  view->_canGo = true;
}

COMPONENT(Blueberries, Component) {
  METHOD(Movelandblueberryi, Movewaterblues, Movewaterblue2s, OnwaterhandHover, OnEnd, FinishiWaterBlueberry);
}

}  // namespace Level5
