/*
 * Passes the choice between eating and makeup to the level's controller, and puts the decorated
 * treat away before makeup starts.
 */
#include "levels/level3/chooser.h"

#include "engine/scene/wiring.h"
#include "levels/level3/game_view_controller.h"

namespace Level3 {

void Chooser::StartEating() { Sibling<GameViewController>()->StartEating(); }

void Chooser::StartMakeup() {
  view->Get("lv3dec", false);
  Sibling<GameViewController>()->StartMakeup();
}

COMPONENT(Chooser, EndingChooser) {}

}  // namespace Level3
