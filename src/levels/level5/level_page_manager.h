/*
 * Defines the level's page, which joins its UI and view controllers and gives the level's name.
 */
#pragma once

#include "levels/common/level_page.h"
#include "levels/level5/game_ui_controller.h"
#include "levels/level5/game_view_controller.h"

namespace Level5 {

class LevelPageManager : public LevelPageOf<LevelPageManager, GameUIController, GameViewController> {
  std::string LevelName() const override { return "Level5"; }
};

}  // namespace Level5
