/*
 * Starts the map's two halves together, the intro of the view controller and the buttons of the UI
 * controller, and uses a saved play count to decide when to ask for a rating.
 */
#include "shell/map/map_page_manager.h"

#include "engine/scene/wiring.h"
#include "engine/storage/preferences.h"
#include "popups/base_pop_up.h"
#include "shell/map/map_page_view_controller.h"
#include "shell/map/map_ui_controller.h"

COMPONENT(MapPageManager, GamePageManager) {
  FIELD(viewController, uiController);
  METHOD(rateus);
}

namespace {

constexpr std::string_view kPlayTimesKey = "play_lv_times";

}  // namespace

void MapPageManager::Init() {
  viewController->Init();
  uiController->Init();
}

void MapPageManager::OnLoadingRemoved() {
  viewController->StartRoutine(viewController->ShowAnim());
  uiController->StartRoutine(uiController->ShowUI());
}

int MapPageManager::GetPlayLvTimes() { return Preferences::GetInt(kPlayTimesKey); }

void MapPageManager::ResetPlayLvTimes() {
  Preferences::SetInt(kPlayTimesKey, 0);
  Preferences::Save();
}

void MapPageManager::rateus() {
  OnLoadingRemoved();
  if (GetPlayLvTimes() != 3) return;
  BasePopUp::Show("RateUsPopUp");
  // Were the count left at 3, the next call would ask again.
  ResetPlayLvTimes();
}
