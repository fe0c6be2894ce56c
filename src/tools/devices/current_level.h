#pragma once

// For the .cpp files of the devices, which guide the child with the level's hands and voices.

#include "level_framework/base_game_view_controller.h"
#include "shell/game_page_manager.h"

inline Ref<BaseGameViewController> CurrentLevel() {
  return GamePageManager::gamePageInstance->baseGameViewController;
}
