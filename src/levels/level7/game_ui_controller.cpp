/*
 * Registers the level's UI controller with scenes, adding nothing to its base.
 */
#include "levels/level7/game_ui_controller.h"

#include "engine/scene/wiring.h"

namespace Level7 {

COMPONENT(GameUIController, BaseGameUIController) {}

}  // namespace Level7
