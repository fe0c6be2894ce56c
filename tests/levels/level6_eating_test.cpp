/*
 * Ends a tap-to-eat picture in a small scene built around Level 6's view controller, with two cup
 * nodes added under Dec, and checks what is put away and that the next button stays hidden.
 */
#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/level6/game_view_controller.h"
#include "shell/game_page_manager.h"
#include "support/engine_fixture.h"

namespace {

class Level6Page : public GamePageManager {
  // Emptied so that the base page's own start-up does not run in this bare scene.
  void Init() override {}
};

class Level6EatingTest : public EngineTest {};

/// A tap-to-eat picture eaten up in Level 6 takes its cup with it, and nothing is served again.
TEST_F(Level6EatingTest, AnEatenUpPictureGoesWithItsCupAndOffersNothing) {
  Load(R"(
- include: level/skeleton
  with: {page: Level6Page, view: Level6.GameViewController, ui: Level6.GameUIController}
- +Dec:
    children:
      - cup_back: {tag: use}
      - cup_0: {tag: use})");
  const auto view = FindComponent<Level6::GameViewController>();
  // The picture and its tool are switched on first, so that finding them off afterwards is the
  // work of Eating.
  view->eatPic->SetActive(true);
  view->eatPic->Find("EatTool")->SetActive(true);
  view->Eating({});
  for (const char* node : {"cup_back", "cup_0"}) EXPECT_FALSE(At(node)->IsActiveSelf()) << node;
  EXPECT_FALSE(view->eatPic->IsActiveSelf());
  EXPECT_FALSE(view->eatPic->Find("EatTool")->IsActiveSelf());
  // A button offered after a delay would be missed by an immediate look, so time passes first.
  RunSeconds(3);
  EXPECT_FALSE(view->ui->btnNext->IsActive());
}

}  // namespace

COMPONENT(Level6Page, GamePageManager) {}
