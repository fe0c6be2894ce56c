/*
 * Joins the level's UI and view controllers into one page, which goes by the name Level7.
 */
#pragma once

#include "levels/common/level_page.h"
#include "levels/level7/game_ui_controller.h"
#include "levels/level7/game_view_controller.h"

namespace Level7 {

class LevelPageManager : public LevelPageOf<LevelPageManager, GameUIController, GameViewController> {
  std::string LevelName() const override { return "Level7"; }
};

}  // namespace Level7
