/*
 * Ties this level's UI and view controllers together through the shared page template, and
 * supplies the level's name.
 */
#pragma once

#include "levels/common/level_page.h"
#include "levels/level1/game_ui_controller.h"
#include "levels/level1/game_view_controller.h"

namespace Level1 {

class LevelPageManager : public LevelPageOf<LevelPageManager, GameUIController, GameViewController> {
  std::string LevelName() const override { return "Level1"; }
};

}  // namespace Level1
