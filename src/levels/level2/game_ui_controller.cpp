/*
 * Registers the level's UI component, adding no fields or methods.
 */
#include "levels/level2/game_ui_controller.h"

#include "engine/scene/wiring.h"

namespace Level2 {

COMPONENT(GameUIController, BaseGameUIController) {}

}  // namespace Level2
