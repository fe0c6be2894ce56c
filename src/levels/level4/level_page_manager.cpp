/*
 * Registers the level 4 page manager with the scene as a LevelPage.
 */
#include "levels/level4/level_page_manager.h"

#include "engine/scene/wiring.h"

namespace Level4 {

COMPONENT(LevelPageManager, LevelPage) {}

}  // namespace Level4
