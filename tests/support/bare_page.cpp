#include "engine/scene/wiring.h"
#include "shell/game_page_manager.h"

/// A page manager that does nothing of its own, for a test's scene: `page: BarePage`.
class BarePage : public GamePageManager {
  void Init() override {}
};

COMPONENT(BarePage, GamePageManager) {}
