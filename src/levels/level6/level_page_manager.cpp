/*
 * Registers LevelPageManager as a LevelPage, without binding fields or methods.
 */
#include "levels/level6/level_page_manager.h"

#include "engine/scene/wiring.h"

namespace Level6 {

COMPONENT(LevelPageManager, LevelPage) {}

}  // namespace Level6
