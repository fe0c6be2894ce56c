/*
 * Runs the level as one chain: StartGame starts Go, which awaits eight steps held by sibling
 * components, from the eggs to the pan, and then hands over to Decorating through StartDec. The
 * steps share the helpers here for moving nodes in and off, and co_await them so that the next
 * action starts only when the motion is over.
 */
#include "levels/level6/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level6/blender.h"
#include "levels/level6/color_plate.h"
#include "levels/level6/cream_plate.h"
#include "levels/level6/decorating.h"
#include "levels/level6/eggs.h"
#include "levels/level6/oven.h"
#include "levels/level6/pan.h"
#include "levels/level6/piping_bags.h"
#include "levels/level6/scoop_cream.h"

namespace Level6 {

void GameViewController::InitReference() { FindProgressStarAndHandTip(); }

void GameViewController::StartGame() { StartRoutine(Go()); }

void GameViewController::Eating(Ref<RenderTexturePainter> /*completeName*/) {
  Hide({"cup_back", "cup_0"});
  if (const NodeRef tool = eatPic->Find("EatTool")) tool->SetActive(false);
  eatPic->SetActive(false);
}

Routine GameViewController::Go() {
  co_await RunStep("MakeKnifeEgg", Sibling<Eggs>()->MakeKnifeEgg());
  co_await RunStep("MakeBlender", Sibling<Blender>()->MakeBlender());
  co_await RunStep("MakeColorPlate", Sibling<ColorPlate>()->MakeColorPlate());
  co_await RunStep("MakeDrawPipingbag", Sibling<PipingBags>()->MakeDrawPipingbag());
  co_await RunStep("MakeScoopCream", Sibling<ScoopCream>()->MakeScoopCream());
  co_await RunStep("MakeCreamPlate", Sibling<CreamPlate>()->MakeCreamPlate());
  co_await RunStep("MakeOvenCreamPlate", Sibling<Oven>()->MakeOvenCreamPlate());
  co_await RunStep("MakeEnd", Sibling<Pan>()->MakeEnd());
  StartDec();
  co_await Seconds(0.3f);
}

Routine GameViewController::BringInFirst(NodeOrName first) {
  co_await Seconds(0.5f);
  co_await BringIn(first, nullptr, 0.2f);
}

Routine GameViewController::BringInThree(NodeOrName middle, const char* voice, NodeOrName left,
                                         NodeOrName right) {
  co_await ObsDomoveInAndWait(middle);
  if (voice) VoSound(voice);
  // Not awaited, so that the right one, started a frame later, comes in beside it and not after
  // it.
  ObsDomoveInAndWait(left);
  co_await NextFrame();
  co_await BringIn(right, nullptr, 0.2f);
}

Routine GameViewController::BringGroupIn(const char* group) {
  MoveLocalX(Get(group, true), 0, 0.8f);
  // Outlasts the 0.8-second slide by 0.2 seconds, which is the time the group has to settle.
  co_await Seconds(1);
}

// Takes the list by value because the routine reads it again after waiting, when a caller's
// temporary list could be gone. The slides share one length, so awaiting the last one started
// covers them all before the nodes are hidden.
Routine GameViewController::SlideOff(std::vector<NodeOrName> nodes, float x, float seconds) {
  Tween gone;
  for (const NodeOrName& node : nodes) gone = MoveLocalX(Get(node), x, seconds);
  co_await gone;
  for (const NodeOrName& node : nodes) Get(node)->SetActive(false);
}

void GameViewController::StartDec() { Sibling<Decorating>()->StartDec(); }

COMPONENT(GameViewController, ShowcaseController) {}

}  // namespace Level6

// Declares the level's page manager and UI to scenes.
template class LevelPageManagerOf<6, Level6::GameViewController>;
