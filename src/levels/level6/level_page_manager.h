/*
 * Ties the level's UI controller and view controller together as one page, which gives its name as
 * "Level6".
 */
#pragma once

#include "levels/common/level_page.h"
#include "levels/level6/game_ui_controller.h"
#include "levels/level6/game_view_controller.h"

namespace Level6 {

class LevelPageManager : public LevelPageOf<LevelPageManager, GameUIController, GameViewController> {
  std::string LevelName() const override { return "Level6"; }
};

}  // namespace Level6
