/*
 * Plays the eating scene in order: the opening, the tap that offers the tool, and the end of a
 * meal, which starts the offer again with the other picture. The checks fall inside and after each
 * stage, since touches are blocked while a stage runs.
 */
#include "level_framework/controller_fixture.h"
#include "painting/display_sprite_frames.h"
#include "painting/render_texture_painter.h"

namespace {

class EatingSceneTest : public ControllerTest {
 protected:
  EatingSceneTest() {
    Load(R"(
- for: {name: [eatPic, eatPic2]}
  do:
    - $name: {active: false, RenderTexturePainter: {}, PaintCompleteChecker: {}, children: [hint, EatTool: {active: false}]}
- eatPicPop: {active: false}
- botton
- tapToEat: {active: false, Sprite: {}, DisplaySpriteFrames: {displaySpriteList: [~, ~]}, children: [label]})");
    view->eatPic = At("eatPic");
    view->eatPic2 = At("eatPic2");
    view->eatPicPop = At("eatPicPop");
    view->botton = At("botton");
    view->tapToEat = At("tapToEat");
  }

  // Hooks a counter to the click tool and taps it; the count is 1 if the tap got through. The
  // exchange resets calls, so that one probe does not affect the next.
  bool TakesTouches() {
    view->ClickToolSet(Counted(), {});
    Tap({0, 0});
    return std::exchange(calls, 0) == 1;
  }
};

TEST_F(EatingSceneTest, OpensOffersTheToolsAndStartsOverWhenEatenUp) {
  view->StartRoutine(view->EatingScence());
  RunSeconds(1);
  EXPECT_FALSE(TakesTouches());
  RunSeconds(5);
  EXPECT_TRUE(TakesTouches());
  EXPECT_TRUE(At("eatPic2")->IsActive());
  EXPECT_GE(view->tapToEat->LocalScale().x, 90);

  view->tapToEatButton();
  RunSeconds(1.1f);
  EXPECT_FALSE(view->tapToEat->IsActive());
  EXPECT_TRUE(At("eatPic2/EatTool")->IsActive());

  // Reports the first picture as eaten up; the tool offered before belonged to eatPic2.
  view->Eating(view->eatPic->Get<RenderTexturePainter>());
  RunSeconds(0.8f);
  EXPECT_FALSE(TakesTouches());
  RunSeconds(1.5f);
  EXPECT_TRUE(TakesTouches());
  EXPECT_TRUE(At("NextBtn")->IsActive());
  EXPECT_TRUE(view->tapToEat->IsActive());
  EXPECT_EQ(view->tapToEat->Get<DisplaySpriteFrames>()->displayIndex, 1);
}

}  // namespace
