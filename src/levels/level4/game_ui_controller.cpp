/*
 * Registers the level's UI controller, which wires no fields of its own.
 */
#include "levels/level4/game_ui_controller.h"

#include "engine/scene/wiring.h"

namespace Level4 {

COMPONENT(GameUIController, BaseGameUIController) {}

}  // namespace Level4
