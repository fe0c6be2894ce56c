/*
 * Gives the level its own UI controller type, with all behaviour inherited.
 */
#pragma once

#include "level_framework/base_game_ui_controller.h"

namespace Level7 {

class GameUIController : public BaseGameUIController {};

}  // namespace Level7
