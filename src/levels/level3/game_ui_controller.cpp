/*
 * Registers the level's UI controller with the scene wiring, without fields or methods.
 */
#include "levels/level3/game_ui_controller.h"

#include "engine/scene/wiring.h"

namespace Level3 {

COMPONENT(GameUIController, BaseGameUIController) {}

}  // namespace Level3
