/*
 * Loads the level's view behind a touch blocker, then shows the UI and starts the steps.
 */
#include "levels/common/level_page.h"

#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/block_layer.h"

void LevelPage::StartGame() {
  BlockLayer::Show();
  baseGameViewController->GetNode()->SetActive(true);
  // Added before the load starts, so that a load that ends at once is still heard.
  baseGameViewController->OnPreloaded.Add(Bind(&LevelPage::OnViewPreloaded));
  baseGameViewController->StartPreLoad();
}

void LevelPage::OnViewPreloaded() {
  BlockLayer::Remove();
  baseGameUIController->StartRoutine(baseGameUIController->ShowUI(0.5f));
  StartSteps();
}

int LevelPage::GetLevelIndex() const {
  Log("currentLevelName: " + LevelName());
  // "Level1" ends in '1', which gives 1; only a single digit is read.
  return LevelName().back() - '0';
}

COMPONENT(LevelPage, GamePageManager) {}
