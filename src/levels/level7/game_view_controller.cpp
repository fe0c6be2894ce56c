/*
 * Plays the level's steps in a fixed order and supplies the small moves that those steps share.
 * StartGame launches Go, which awaits each sibling step in turn and then hands over to decorating.
 * Within a step, the waiting helpers show a hint or offer a tool and then suspend on the step
 * flag, which the step's own handlers raise once the child's action has played out.
 */
#include "levels/level7/game_view_controller.h"

#include "engine/scene/wiring.h"
#include "input/sprite_touch.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/level7/bowl.h"
#include "levels/level7/creams.h"
#include "levels/level7/decorating.h"
#include "levels/level7/oven_tin.h"
#include "levels/level7/scoop.h"
#include "levels/level7/stove.h"
#include "levels/level7/tintage.h"
#include "painting/display_sprite_frames.h"

namespace Level7 {

void GameViewController::InitReference() {
  FindProgressStarAndHandTip();
  progress = ui->GetNode()->Find("progress1");
}

void GameViewController::StartGame() {
  AllGo = true;
  StartRoutine(Go());
}

// Each step must have finished before the next begins, since later ones start from lists and
// levels kept in this class. Every step is fetched as a sibling and used unchecked, so all of them
// must be present beside this component.
Routine GameViewController::Go() {
  co_await RunStep("MakeBowl", Sibling<Bowl>()->MakeBowl());
  co_await RunStep("MakeCreams", Sibling<Creams>()->MakeCreams());
  co_await RunStep("MakeScoop", Sibling<Scoop>()->MakeScoop());
  co_await RunStep("MakeOvenTin", Sibling<OvenTin>()->MakeOvenTin());
  co_await RunStep("MakeStove", Sibling<Stove>()->MakeStove());
  co_await RunStep("MakeTintage", Sibling<Tintage>()->MakeTintage());
  // Decorating is started, not awaited: it runs on by its own taps, and Go ends 0.3 s later.
  StartDec();
  co_await Seconds(0.3f);
}

Routine GameViewController::BeginStep() {
  ExChangeBG(0, -1);
  co_await Seconds(0.5f);
}

Routine GameViewController::BeginStep(NodeOrName first, const char* voice) {
  co_await BeginStep();
  co_await BringIn(std::move(first), voice, 0.2f);
}

Routine GameViewController::CallIn(const char* voice, NodeOrName node, float pause) {
  if (voice) VoSound(voice);
  co_await ObsDomoveInAndWait(std::move(node));
  if (pause > 0) co_await Seconds(pause);
}

Routine GameViewController::HintAndWait(Place start, Place end, float pause) {
  ShowMoveHand(start, end);
  co_await CanGo();
  if (pause > 0) co_await Seconds(pause);
}

// The tool is offered before the wait begins, and a pause of 0 returns as soon as the flag lets it
// through.
Routine GameViewController::OfferToolAndWait(NodeOrName tool, Place next, float pause) {
  OfferTool(tool, next);
  co_await CanGo();
  if (pause > 0) co_await Seconds(pause);
}

void GameViewController::OfferTouchDown(const NodeOrName& node, Action onDown) {
  OpenSpriteTouchAndCollider(node);
  Get<SpriteTouch>(node)->onDown.Add(std::move(onDown));
}

void GameViewController::Sparkle(const NodeOrName& node, const Motion& motion) {
  Answer(*this, node, motion);
  PlayRandomSmallParticle(node);
}

// With a null particle only the motion plays and `at` goes unused, as for the pink bowl in Scoop.
void GameViewController::Cheer(const NodeOrName& node, const Motion& motion, const char* particle,
                               const Place& at) {
  Answer(*this, node, motion);
  if (particle) PlayBigParticle(particle, at);
}

void GameViewController::PraiseWithStars(const char* voice, const char* particle, const Place& at) {
  VoSound(voice);
  PlayBigParticle(particle, at);
}

void GameViewController::ShowFrame(const NodeOrName& node, int frame) {
  Get<DisplaySpriteFrames>(node)->displayIndex = frame;
}

void GameViewController::StartDec() { Sibling<Decorating>()->StartDec(); }

COMPONENT(GameViewController, ShowcaseController) { FIELD(AllGo); }

}  // namespace Level7

// Declares the level's page manager and UI to scenes.
template class LevelPageManagerOf<7, Level7::GameViewController>;
