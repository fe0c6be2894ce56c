#include "levels/level1/level_page_manager.h"

#include "engine/scene/wiring.h"
#include "levels/level1/game_ui_controller.h"
#include "levels/level1/game_view_controller.h"

namespace Level1 {

void LevelPageManager::OnCreate() {
  LevelPage::OnCreate();
  Instance = this;
  uiController = baseGameUIController.As<GameUIController>();
  gameViewController = baseGameViewController.As<GameViewController>();
}

void LevelPageManager::StartSteps() { gameViewController->StartGame(); }

COMPONENT(LevelPageManager, LevelPage) {}

}  // namespace Level1
