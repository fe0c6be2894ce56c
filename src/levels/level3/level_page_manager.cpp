/*
 * Registers the level's page manager with scenes, adding no fields or methods.
 */
#include "levels/level3/level_page_manager.h"

#include "engine/scene/wiring.h"

namespace Level3 {

COMPONENT(LevelPageManager, LevelPage) {}

}  // namespace Level3
