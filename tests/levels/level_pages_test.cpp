// Each level scene's page manager: found under the level's own names, with the level's UI and controller at
// hand, and reachable as its level's `Instance`.

#include "levels/level1/game_view_controller.h"
#include "levels/level2/game_view_controller.h"
#include "levels/level3/game_view_controller.h"
#include "levels/level4/game_view_controller.h"
#include "levels/level5/game_view_controller.h"
#include "levels/level6/game_view_controller.h"
#include "levels/level7/game_view_controller.h"
#include "support/engine_fixture.h"

namespace {

class LevelPagesTest : public EngineTest {
 protected:
  // Loads one level and checks a single page object from several sides. The ASSERT lines stop
  // before an empty ref is followed, but they leave only this helper: the test then goes on with
  // the next level.
  template <class Page>
  void ExpectPageOf(int level) {
    SCOPED_TRACE(level);
    LoadScene("Level" + std::to_string(level));
    RunFrames();
    const Ref<Page> page = At("PageManager")->Get<Page>();
    ASSERT_TRUE(page);
    // Pointers are compared, so another page with equal fields would not pass.
    EXPECT_EQ(Page::Instance.Pointer(), page.Pointer());
    EXPECT_EQ(GamePageManager::gamePageInstance.Pointer(), page.Pointer());
    EXPECT_EQ(page->currentLevelIndex, level);
    ASSERT_TRUE(page->uiController);
    EXPECT_EQ(page->uiController.Pointer(), At("Canvas")->Get<BaseGameUIController>().Pointer());
    ASSERT_TRUE(page->gameViewController);
    EXPECT_EQ(page->gameViewController.Pointer(), At("GameView")->Get<BaseGameViewController>().Pointer());
  }
};

TEST_F(LevelPagesTest, EachLevelHasItsOwnPageWithItsUIAndController) {
  ExpectPageOf<Level1::LevelPageManager>(1);
  ExpectPageOf<Level2::LevelPageManager>(2);
  ExpectPageOf<Level3::LevelPageManager>(3);
  ExpectPageOf<Level4::LevelPageManager>(4);
  ExpectPageOf<Level5::LevelPageManager>(5);
  ExpectPageOf<Level6::LevelPageManager>(6);
  ExpectPageOf<Level7::LevelPageManager>(7);
  // All seven scenes have been loaded in turn by now. Each namespace has an `Instance` of its own,
  // and Level 1's must have been emptied once its scene gave way, while that of the last scene
  // loaded still stands.
  EXPECT_FALSE(Level1::LevelPageManager::Instance) << "another level's page is not Level 1's";
  EXPECT_TRUE(Level7::LevelPageManager::Instance);
}

}  // namespace
