/*
 * Ties the shared level page to level 4's UI and view controllers, and gives the level its name.
 */
#pragma once

#include "levels/common/level_page.h"
#include "levels/level4/game_ui_controller.h"
#include "levels/level4/game_view_controller.h"

namespace Level4 {

class LevelPageManager : public LevelPageOf<LevelPageManager, GameUIController, GameViewController> {
  std::string LevelName() const override { return "Level4"; }
};

}  // namespace Level4
