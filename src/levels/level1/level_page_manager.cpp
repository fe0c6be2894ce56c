/*
 * Registers the level's page with the scene wiring, without any methods.
 */
#include "levels/level1/level_page_manager.h"

#include "engine/scene/wiring.h"

namespace Level1 {

COMPONENT(LevelPageManager, LevelPage) {}

}  // namespace Level1
