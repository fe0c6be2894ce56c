/*
 * Plays the level as one routine that awaits its steps in a fixed order and then starts the
 * decorating. The other methods are movements the steps share, for tools, knives, carried pieces
 * and a finished bowl.
 */
#include "levels/level5/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "levels/level5/blender.h"
#include "levels/level5/blueberries.h"
#include "levels/level5/decorating.h"
#include "levels/level5/fruit.h"
#include "levels/level5/fruit_plate.h"
#include "levels/level5/soda.h"
#include "levels/level5/watermelon.h"

namespace Level5 {

void GameViewController::StartGame() { StartRoutine(Go()); }

Routine GameViewController::Go() {
  co_await RunStep("MakeFruit", Sibling<Fruit>()->MakeFruit());
  co_await RunStep("MakeFruitWaterlemon", Sibling<Watermelon>()->MakeFruitWaterlemon());
  // Both blueberry steps run on the same component, so what the first leaves in its fields is
  // there for the second.
  co_await RunStep("MakeBlueberry", Sibling<Blueberries>()->MakeBlueberry());
  co_await RunStep("MakeWaterBlueberry", Sibling<Blueberries>()->MakeWaterBlueberry());
  co_await RunStep("MakeFruitPlate", Sibling<FruitPlate>()->MakeFruitPlate());
  co_await RunStep("MakeSoda", Sibling<Soda>()->MakeSoda());
  co_await RunStep("MakeBlender", Sibling<Blender>()->MakeBlender());
  StartDec();
  co_await Seconds(0.3f);
}

void GameViewController::StartDec() { Sibling<Decorating>()->StartDec(); }

Routine GameViewController::SlideInAndDrag(NodeOrName tool, NodeOrName target,
                                           Callback<NodeRef, NodeRef> onArrival, float pause) {
  co_await ObsDomoveInAndWait(tool);
  co_await DragAndWait(tool, target, std::move(onArrival), pause);
}

Routine GameViewController::TakeTo(NodeRef tool, Vec3 at) {
  // The tool leaves the hand first, so that the drag and the move don't both steer it.
  TakeFromHand(tool);
  co_await MoveLocal(tool, at, 0.2f);
}

Routine GameViewController::CutDown(NodeRef knife, Vec3 at, float chopDelay, float bottom) {
  co_await TakeTo(knife, at);
  // Scheduled, not awaited: with a delay of 0.4 the chop is heard halfway through the stroke of
  // 0.8.
  VoSound("cut", chopDelay);
  co_await MoveLocalY(knife, bottom, 0.8f);
}

Routine GameViewController::CarryIn(const CarryRow& row, NodeRef piece, std::vector<NodeRef>& left,
                                    int& number) {
  // `number` refers to the caller's field and is set before the landing starts. The row, the list
  // and the field must all outlive this routine, as it holds them by reference.
  number = Carry::Take(*this, row, piece, left);
  co_await Carry::Land(*this, row, piece, number);
}

Routine GameViewController::ShowOffBowl(const char* voice, const char* bowl, const char* stand, bool ad) {
  // The flourish captures `bowl` as a bare pointer, so pass a literal or a constant, not a
  // temporary string's text.
  co_await EndStep({.voice = voice,
                    .particle = "par1",
                    .at = Vec3(0, -2, 0),
                    .seconds = 1,
                    .props = {bowl, stand},
                    .ad = ad,
                    .pause = 0.3f,
                    .flourish = Bind([this, bowl] { JumpTwo(bowl, 0.6f, 2, 0.6f); })});
}

COMPONENT(GameViewController, StepController) {}

}  // namespace Level5

// Declares the level's page manager and UI to scenes.
template class LevelPageManagerOf<5, Level5::GameViewController>;
