/*
 * Joins the level's UI and view controllers in one page, which the shared base knows as "Level2".
 */
#pragma once

#include "levels/common/level_page.h"
#include "levels/level2/game_ui_controller.h"
#include "levels/level2/game_view_controller.h"

namespace Level2 {

class LevelPageManager : public LevelPageOf<LevelPageManager, GameUIController, GameViewController> {
  std::string LevelName() const override { return "Level2"; }
};

}  // namespace Level2
