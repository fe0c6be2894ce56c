/*
 * Joins the level's UI and view controllers into one page and gives it the name "Level3".
 */
#pragma once

#include "levels/common/level_page.h"
#include "levels/level3/game_ui_controller.h"
#include "levels/level3/game_view_controller.h"

namespace Level3 {

class LevelPageManager : public LevelPageOf<LevelPageManager, GameUIController, GameViewController> {
  std::string LevelName() const override { return "Level3"; }
};

}  // namespace Level3
