/*
 * Reaches the level through the current page, so the lookups give none once that page is gone, and
 * passes a finished task to the level's controller as a named message.
 */
#include "shell/current_level.h"

#include "engine/core/log.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/game_page_manager.h"

Ref<BaseGameViewController> CurrentLevel() {
  const auto page = GamePageManager::gamePageInstance;
  return page ? page->baseGameViewController : nullptr;
}

Ref<BaseGameUIController> CurrentLevelUi() {
  const auto page = GamePageManager::gamePageInstance;
  return page ? page->baseGameUIController : nullptr;
}

void TellLevelDone(const std::string& task, Ref<Component> popUp) {
  // The task "Brush" gives "OnBrushDone".
  const std::string message = "On" + task + "Done";
  if (!CurrentLevel()) return LogError("No level to receive " + message);
  CurrentLevel()->GetNode()->SendRequired(message, popUp);
}
