/*
 * Checks the map page: which scene each choice opens and what it saves, where taps land, when a
 * rating is asked for and how the background layers move. Choices are judged by the nextScene of
 * the loading overlay, so the target levels need not be loaded. Overlay, preferences and the count
 * of returns lie outside the page, which is why the fixture clears some of them itself.
 */
#include <fmt/format.h>

#include "engine/audio/sound_record.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"
#include "popups/rate_us_pop_up.h"
#include "shell/loading.h"
#include "shell/map/map_page_view_controller.h"
#include "support/engine_fixture.h"

namespace {

class MapPageTest : public EngineTest {
 protected:
  // The counter is static and would carry its value into the next test.
  ~MapPageTest() override { CrossLevelState::FnishiLvs = 0; }

  /// A fresh map, with no overlay left from the last choice.
  Ref<MapPageViewController> OpenMap() {
    // Loading::Create returns an overlay that still stands, so a leftover one would keep the scene
    // of the previous choice.
    if (Loading::current) Destroy(Loading::current->GetNode());
    LoadScene("MapPage");
    RunFrames(3);
    return FindComponent<MapPageViewController>();
  }
};

TEST_F(MapPageTest, ALevelButtonOpensItsLevelAndSavesItsOwnNumber) {
  // Number and scene part ways from 4 on, because Level4 belongs to the makeup table. A number
  // without a level, such as 9, opens Level1, yet 9 is what gets saved.
  const std::pair<int, const char*> cases[] = {{1, "Level1"}, {2, "Level2"}, {3, "Level3"}, {4, "Level5"},
                                               {5, "Level6"}, {6, "Level7"}, {9, "Level1"}};
  for (const auto& [number, scene] : cases) {
    const auto map = OpenMap();
    // The node's name carries the level number, so a bare node can stand for a button.
    map->LoadLevel(Node::Create(std::to_string(number)));
    RunSeconds(1);
    EXPECT_EQ(Loading::current->nextScene, scene);
    EXPECT_EQ(Preferences::GetInt("CurrentLv"), number);
    for (NodeRef button : map->levels) EXPECT_FALSE(button->IsActive());
  }
}

TEST_F(MapPageTest, EveryLevelButTheFirstAsksForAnAd) {
  for (const std::string number : {"1", "2"}) {
    OpenMap()->LoadLevel(Node::Create(number));
    RunSeconds(3.8f);
    EXPECT_EQ(bool(At("Notice")), number != "1");  // It says that there is none.
  }
}

TEST_F(MapPageTest, ChoiceButtonFourOpensTheMakeupTableAndSavesNothing) {
  OpenMap()->Choose(At("makeup_table/touch/4"));
  RunSeconds(0.6f);
  EXPECT_EQ(Loading::current->nextScene, "Level4");
  EXPECT_TRUE(Sounds().heard.contains("Vo/8"));
  EXPECT_FALSE(Preferences::HasKey("CurrentLv"));
}

TEST_F(MapPageTest, EachStopTakesTapsOnAllOfItsTreatAndNoneOnAnother) {
  OpenMap();
  RunSeconds(6);
  std::vector<std::pair<std::string, Rect>> areas;
  for (const char* stop : {"doughnut", "honey_unicorn", "candy_mascara", "fruit_slush", "cream_drops",
                           "macarons", "makeup_table"}) {
    const NodeRef picture = At(fmt::format("{}/treat/picture", stop));
    picture->SetLocalScale(1.15f);  // The widest of its pulse.
    const Rect treat = picture->Get<Sprite>()->Bounds();
    const Rect area = At(fmt::format("{}/touch", stop))->Children().at(0)->Get<RectTransform>()->WorldRect();
    // The intersection equals the treat only if the touch area covers it entirely.
    EXPECT_EQ(area.Intersection(treat), treat) << stop;
    // Comparing with the earlier stops alone is enough to check each pair once.
    for (const auto& [other, otherArea] : areas)
      EXPECT_FALSE(area.Overlaps(otherArea)) << stop << " " << other;
    areas.emplace_back(stop, area);
  }

  // The top of the doughnut, far above its biscuit.
  const Rect doughnut = At("doughnut/treat/picture")->Get<Sprite>()->Bounds();
  Press({doughnut.Center().x, doughnut.max.y - 0.2f});
  Release();
  RunSeconds(0.5f);
  ASSERT_TRUE(Loading::current);
  EXPECT_EQ(Loading::current->nextScene, "Level1");
}

TEST_F(MapPageTest, TheThirdReturnOrOneAfterItAsksForARating) {
  // 4 stands for a third return that went by without the question. Asking resets the count to 0;
  // at 2 it is left as it is.
  for (int returns : {2, 4, 3}) {
    CrossLevelState::FnishiLvs = returns;
    OpenMap();
    EXPECT_EQ(bool(FindComponent<RateUsPopUp>()), returns >= 3);
    EXPECT_EQ(CrossLevelState::FnishiLvs, returns >= 3 ? 0 : returns);
  }
}

TEST_F(MapPageTest, BackgroundLayersWrapAround) {
  Load(R"(
    - camera: {}
    - far: {Sprite: map/land/land, MapsMove: {cam: camera, parallexEffect: 0.5}}
    - sunk: {at: [1, -17], MapsMove2: {}}
    - drifting: {MapsMove5: {amy: -1, speed: 2, amys: -1, startamy: 4}})");
  RunFrames();
  At("camera")->SetPositionXY({20, 0});
  RunSeconds(0.75f);
  // Half of the camera's 20 gives 10, and one wrap adds a width of 7.68.
  EXPECT_NEAR(At("far")->Position().x, 10 + 7.68f, 0.01f);
  EXPECT_EQ(Vec2(At("sunk")->Position()), Vec2(1, 48.48f));
  // At speed 2 it sinks from 0 to the limit of -1 in 0.5 s, jumps to 4 and sinks 0.5 more in the
  // remaining 0.25 s, which gives 3.5.
  EXPECT_NEAR(At("drifting")->Position().y, 3.5f, 0.1f);
}

}  // namespace
