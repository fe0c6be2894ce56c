/*
 * Registers the level's page with the scene wiring, without methods.
 */
#include "levels/level5/level_page_manager.h"

#include "engine/scene/wiring.h"

namespace Level5 {

COMPONENT(LevelPageManager, LevelPage) {}

}  // namespace Level5
