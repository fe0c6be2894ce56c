/*
 * Registers the level's UI controller with the scene wiring, without methods.
 */
#include "levels/level5/game_ui_controller.h"

#include "engine/scene/wiring.h"

namespace Level5 {

COMPONENT(GameUIController, BaseGameUIController) {}

}  // namespace Level5
