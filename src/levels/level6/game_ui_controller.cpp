/*
 * Registers GameUIController, the level's UI, without binding fields or methods.
 */
#include "levels/level6/game_ui_controller.h"

#include "engine/scene/wiring.h"

namespace Level6 {

COMPONENT(GameUIController, BaseGameUIController) {}

}  // namespace Level6
