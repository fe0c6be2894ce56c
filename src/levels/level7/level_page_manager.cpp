/*
 * Registers the level's page manager with scenes as a LevelPage.
 */
#include "levels/level7/level_page_manager.h"

#include "engine/scene/wiring.h"

namespace Level7 {

COMPONENT(LevelPageManager, LevelPage) {}

}  // namespace Level7
