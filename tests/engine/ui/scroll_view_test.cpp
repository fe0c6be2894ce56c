/*
 * Drags, flings and sets a horizontal scroll view. The content is 1400 wide in a 400 wide window,
 * so its offset runs from 0 to -1000. DragBy leaves the pointer down, so a test calls Release
 * itself to let the content coast or spring back.
 */
#include "engine/ui/scroll_view.h"

#include "ui_fixture.h"

namespace {

class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    LoadUi(R"(
      - view:
          Rect: {size: [400, 200]}
          Image: {}
          ScrollView: content
          children: [content: {Rect: {anchor: left, pivot: [0, 0.5], size: [1400, 200]}}])");
    view = At("view")->Get<ScrollView>();
    RunFrames();
  }

  Vec2 Offset() { return RectAt("content")->AnchoredPosition(); }

  /// Leaves the pointer down. The content follows only once the drag has begun.
  void DragBy(Vec2 way, int frames) {
    Press(Px(0, 0));
    // This move is across the scroll axis, so it begins the drag without shifting the content
    // sideways.
    MoveTo(Px(0, 20));
    for (int i = 1; i <= frames; ++i) MoveTo(Px(0, 20) + Px(way.x, way.y) * (float(i) / frames));
  }

  Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, FollowsAlongItsAxisAndStaysWhereAStillFingerLeavesIt) {
  DragBy({-250, 60}, 10);
  // Holding still lets the speed fade; released at once, the content would coast on.
  RunSeconds(0.6f);
  Release();
  RunSeconds(1);
  EXPECT_THAT(Offset(), IsAt(-250, 0));
  EXPECT_NEAR(view->NormalizedPosition().x, 0.25f, 0.001f);
}

TEST_F(ScrollViewTest, AFlingCoastsUntilATouchCatchesIt) {
  DragBy({-100, 0}, 10);
  Release();
  RunSeconds(0.3f);
  const float caught = Offset().x;
  EXPECT_LT(caught, -150);
  Press(Px(0, 0));
  RunSeconds(0.3f);
  EXPECT_EQ(Offset().x, caught);
}

TEST_F(ScrollViewTest, TheEdgesGiveAndSpringBack) {
  DragBy({300, 0}, 10);
  EXPECT_THAT(Offset().x, testing::AllOf(testing::Gt(50), testing::Lt(200)));
  Release();
  RunSeconds(1);
  EXPECT_THAT(Offset(), IsAt(0, 0));

  view->velocity = {-6000, 0};
  RunSeconds(2);
  EXPECT_THAT(Offset(), IsAt(-1000, 0));
  EXPECT_EQ(view->velocity, Vec2(0));
}

TEST_F(ScrollViewTest, ClampedContentNeverLeavesAGap) {
  view->movement = ScrollMovement::Clamped;
  DragBy({300, 0}, 3);
  EXPECT_THAT(Offset(), IsAt(0, 0));
  Release();
  // 1.05 asks for -1050, which the next frame brings back to -1000.
  view->SetHorizontalNormalizedPosition(1.05f);
  RunFrames();
  EXPECT_THAT(Offset(), IsAt(-1000, 0));
}

TEST_F(ScrollViewTest, ShortContentRestsWhereItsPivotSays) {
  RectAt("content")->SetSize({100, 200});
  RectAt("content")->SetPivot({0.5f, 0.5f});
  RunSeconds(1);
  EXPECT_THAT(At("content")->LocalPosition(), IsAt(0, 0));
}

}  // namespace
