#include "levels/level3/chooser.h"

#include "engine/scene/wiring.h"
#include "engine/ui/foresight.h"
#include "levels/level3/game_view_controller.h"

namespace Level3 {

// The makeup opens on the girl.
void Chooser::ForeseeEnding(int choice) {
  if (choice == kMakeup) ForeseePictures(view->Get("makeup"));
}

void Chooser::StartEating() { Sibling<GameViewController>()->StartEating(); }

void Chooser::StartMakeup() {
  view->Get("lv3dec", false);
  Sibling<GameViewController>()->StartMakeup();
}

COMPONENT(Chooser, EndingChooser) {}

}  // namespace Level3
