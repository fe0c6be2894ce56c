/*
 * Checks three separate duties of the level controller: the counters and the loading screen on a
 * restart, the choice of background and decoration, and random draws without repetition.
 */
#include "engine/storage/preferences.h"
#include "level_framework/controller_fixture.h"
#include "painting/display_sprite_frames.h"
#include "shell/loading.h"

namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using LevelCourseTest = ControllerTest;

TEST_F(LevelCourseTest, RestartCountsTheReturnAndLeaves) {
  const int finished = view->FnishiLvs;
  view->Restart();
  // Reads the raised count and puts the earlier value back in one step.
  EXPECT_EQ(std::exchange(view->FnishiLvs, finished), finished + 1);
  EXPECT_EQ(Preferences::GetInt("myplaytime"), 1);
  EXPECT_EQ(Preferences::GetInt("lv_complete_count"), 1);
  EXPECT_TRUE(FindComponent<Loading>());
}

TEST_F(LevelCourseTest, ABackgroundShowsAtMostOneDecoration) {
  view->bg = Load("- bg: {Sprite: {}, DisplaySpriteFrames: {}, children: [shelf, window]}");
  // Picks picture 2 and child 1, which is window; leaving out the second argument below hides that
  // one too.
  view->ExChangeBG(2, 1);
  EXPECT_EQ(view->bg->Get<DisplaySpriteFrames>()->displayIndex, 2);
  EXPECT_FALSE(At("shelf")->IsActive());
  EXPECT_TRUE(At("window")->IsActive());
  view->ExChangeBG(2);
  EXPECT_FALSE(At("window")->IsActive());
}

TEST_F(LevelCourseTest, UniqueDrawsUseUpTheRangeAndThenThrow) {
  std::vector<int> drawn;
  for (int draw = 0; draw < 3; ++draw) view->GetUnique(0, 3, drawn);
  EXPECT_THAT(drawn, testing::UnorderedElementsAre(0, 1, 2));
  // All three numbers of the range are used up, so drawing again could never find a new one.
  // Below, three earlier draws exceed a range of two, which has its own message.
  EXPECT_THAT([&] { view->GetUnique(0, 3, drawn); },
              ThrowsMessage<GameError>(StrEq("存在集合造成死循环 存在死循环. [0, 3] 3")));
  EXPECT_THAT([&] { view->GetUnique(0, 2, drawn); },
              ThrowsMessage<GameError>(StrEq("随机的次数 大于 随机范围, 存在死循环. [0, 2] 3")));
}

}  // namespace
