/*
 * Registers the level's page with the scene wiring, binding no methods.
 */
#include "levels/level2/level_page_manager.h"

#include "engine/scene/wiring.h"

namespace Level2 {

COMPONENT(LevelPageManager, LevelPage) {}

}  // namespace Level2
