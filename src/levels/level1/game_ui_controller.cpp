/*
 * Registers the level's UI controller, with no wiring of its own.
 */
#include "levels/level1/game_ui_controller.h"

#include "engine/scene/wiring.h"

namespace Level1 {

COMPONENT(GameUIController, BaseGameUIController) {}

}  // namespace Level1
