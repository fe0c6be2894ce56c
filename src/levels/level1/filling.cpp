/*
 * Lets the child fill the rolling box with dough, then shows it off. `Fill` waits on a counter
 * while drag handlers light and clear an item's mark and `PutInBox` counts the item, flies it in
 * and swaps it for the pieces in the box.
 */
#include "levels/level1/filling.h"

#include "engine/scene/wiring.h"
#include "shell/block_layer.h"
#include "tools/collision_trigger_tool.h"

namespace Level1 {
namespace {

// Must equal the number of `Onsv…Hover` items, as `Fill` waits for exactly this count.
constexpr int kItems = 4;

/// Shows where the item belongs in the box.
std::string MarkOf(const std::string& item) { return item + "doughb"; }

}  // namespace

Routine Filling::MakeDoughRoll() {
  view->ExChangeBG(0);
  co_await Fill();
  co_await ShowOff();
}

Routine Filling::Fill() {
  // Touches stay blocked until shelf and box are both there.
  BlockLayer::Show();
  co_await Seconds(0.5f);
  view->VoSound("5");
  co_await view->BringIn("rolldoughSv", nullptr, 0.5f);
  view->ShowMoveHand("sv1", "doughrollbox");
  view->Get("doughrollbox", true);
  BlockLayer::Remove();
  // The count rises when an item is caught, so the fourth is still on its 0.3 s flight here; the
  // pause below outlasts it.
  co_await Until([this] { return onhoverdoughtollIndex == kItems; }, "four items in the box");
  view->ObMoveAway("rolldoughSv");
  view->PlayBigParticle("uptar3", {0, 0});
  co_await Seconds(1);
}

Routine Filling::ShowOff() {
  view->StepEndAnimation2("doughrollbox", 0.9f);
  view->RotateMa("doughrollbox", 8);
  view->PlayBigParticle("dressPar", {0, 0});
  view->VoSound("112");
  co_await Seconds(0.7f);
  RotateLocal(view->Get("doughrollbox"), -36, 0.2f);
  co_await view->NextTappedAfterShowcase("doughrollbox");
}

// Picking up `sv1` shows `sv1doughb`.
void Filling::OnDragRollToll(const std::string& name) {
  Log("OnDragRollToll");
  view->Get(MarkOf(name), true);
}

void Filling::OnUpRollToll(const std::string& name) {
  Log("OnUpRollToll");
  view->Get(MarkOf(name), false);
}

// Strings and vector are taken by value because the coroutine outlives the handler's temporaries.
// `pieces` must not be empty, since its front gets the sparkle. Dragging goes off first, so a
// caught item cannot be moved again.
Routine Filling::PutInBox(Ref<CollisionTriggerTool> item, std::string landing,
                          std::vector<std::string> pieces) {
  const NodeRef node = item->GetNode();
  view->HideMoveHand();
  item->SetDragEnable(false);
  ++onhoverdoughtollIndex;
  view->Get(MarkOf(node->name), false);
  co_await Move(node, view->Get(landing)->Position(), 0.3f);
  RollPlaySound();
  view->VoSound("drop_fruit");
  node->SetActive(false);
  view->PlayRandomSmallParticle(pieces.front());
  for (const std::string& piece : pieces) view->Nudge(view->Get(piece, true), 0.2f);
}

void Filling::RollPlaySound() {
  if (onhoverdoughtollIndex == 2) view->VoSound("award4");
}

COMPONENT(Filling, Component) {
  METHOD(OnDragRollToll, OnUpRollToll, Onsv1Hover, Onsv2Hover, Onsv3Hover, Onsv4Hover);
}

}  // namespace Level1
