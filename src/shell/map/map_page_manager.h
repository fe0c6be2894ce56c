#pragma once

#include "shell/game_page_manager.h"

class MapPageViewController;
class MapUIController;

/// The page on which the child picks a level. It never becomes `gamePageInstance`.
class MapPageManager : public GamePageManager {
 public:
  static inline Ref<MapPageManager> Instance;

  Ref<MapPageViewController> viewController;
  Ref<MapUIController> uiController;

  /// The saved count of levels played.
  static int GetPlayLvTimes();
  static void ResetPlayLvTimes();
  /// Starts the page, and asks for a rating if that count is exactly 3.
  void rateus();

 private:
  void OnCreate() override { Instance = this; }
  void Init() override;
  void OnLoadingRemoved() override;
};
