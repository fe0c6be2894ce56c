#pragma once

#include "levels/common/level_page.h"

namespace Level1 {

class GameUIController;
class GameViewController;

class LevelPageManager : public LevelPage {
 public:
  /// None outside Level 1.
  static inline Ref<LevelPageManager> Instance;

  Ref<GameUIController> uiController;
  Ref<GameViewController> gameViewController;

 private:
  void OnCreate() override;
  std::string LevelName() const override { return "Level1"; }
  void StartSteps() override;
};

}  // namespace Level1
