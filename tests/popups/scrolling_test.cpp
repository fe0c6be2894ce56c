/*
 * Drives a three-page view with its dots, arrow buttons for a scroll view, and a bar with a close
 * button, all by simulated touches. The page tests share a fixture that drags in even steps and
 * then asks which page came to rest in the middle. Speed matters as well as distance, so drags are
 * given as a way and a number of frames.
 */
#include "engine/ui/ui_fixture.h"
#include "popups/scrolling/page_view.h"
#include "popups/scrolling/second_scroll_view.h"

namespace {

class PageViewTest : public UiTest {
 protected:
  PageViewTest() {
    LoadUi(R"(
      - view:
          Rect: {size: [400, 200]}
          Image: {}
          PageView: {content: content, pageIndicator: dots}
          children:
            - content:
                Row: {cell: [400, 200]}
                children: [first, second, third]
      - dots:
          at: [0, -200]
          PageIndicator: {defaultState: ui/panels/dot_off, selectedState: ui/panels/dot_on, space: 14})");
    view = At("view")->Get<PageView>();
    // Lets the layout place the pages and dots before the first touch.
    RunFrames(2);
  }

  /// Leaves the pointer down.
  void DragBy(float way, int frames) {
    Press(Px(0, 0));
    MoveTo(Px(0, 20));
    // The way is spread evenly, so 60 in 5 frames moves 12 pixels a frame, while 190 in 30 frames
    // moves just over 6.
    for (int i = 1; i <= frames; ++i) MoveTo(Px(way * i / frames, 20));
  }

  /// The page that comes to rest in the middle of the view.
  std::string Settled() {
    RunSeconds(1);
    for (NodeRef page : At("content")->Children()) {
      if (std::abs(page->Position().x) < 0.001f) return page->name;
    }
    return "none";
  }

  Ref<PageView> view;
};

TEST_F(PageViewTest, TurnsOnASwipeOrALongPull) {
  // The drags run on from one another, each starting at the page where the last one ended. A quick
  // pull of 60 turns the page but one of 40 does not. A slow pull has to pass half the width of
  // 400, so 190 stays and 210 turns. At the first and last page a pull outwards leads back to the
  // same page.
  const struct {
    float way;
    int frames;
    const char* page;
  } drags[] = {{60, 5, "first"},    {-40, 5, "first"}, {-60, 5, "second"},  {-190, 30, "second"},
               {-210, 30, "third"}, {-60, 5, "third"}, {210, 30, "second"}, {60, 5, "first"}};
  for (const auto& [way, frames, page] : drags) {
    DragBy(way, frames);
    Release();
    EXPECT_EQ(Settled(), page) << way << " in " << frames << " frames";
  }
}

TEST_F(PageViewTest, GoingToTheCurrentPageCancelsASwipe) {
  DragBy(-120, 5);
  // The pointer is still down here. The call ends the drag, so neither the further move nor the
  // release can turn the page.
  view->GotoPage(0);
  MoveTo(Px(-150, 20));
  Release();
  EXPECT_EQ(Settled(), "first");
}

TEST_F(PageViewTest, OnlyAGlideReportsItsArrivalAndABadPageIsIgnored) {
  int changes = 0, arrivals = 0;
  view->onPageChange.Add(Unowned([&] { ++changes; }));
  view->onScrollOver.Add(Unowned([&] { ++arrivals; }));
  // Only page 2 exists among these. It is jumped to without a glide, which counts as a change but
  // not as an arrival.
  for (int page : {2, 3, -1}) view->GotoPage(page, false);
  EXPECT_EQ(Settled(), "third");
  EXPECT_EQ(std::pair(changes, arrivals), std::pair(1, 0));
  // This hits the middle of the three dots, and the view glides to the second page, adding one
  // change and one arrival.
  Tap(Px(0, -200));
  EXPECT_EQ(Settled(), "second");
  EXPECT_EQ(std::pair(changes, arrivals), std::pair(2, 1));
}

TEST_F(PageViewTest, ANewLayoutKeepsThePageIfItCanAndReplacesTheDots) {
  view->GotoPage(2, false);
  const NodeRef fourth = Node::Create("fourth", At("content"));
  EXPECT_EQ(Settled(), "third");
  ASSERT_EQ(At("dots")->ChildCount(), 4);
  // Four dots are centred at steps of 50, a dot of 36 and a space of 14, so the first lies at -1.5
  // * 50 = -75.
  EXPECT_THAT(At("dots")->Child(0)->LocalPosition(), IsAt(-75, 0));

  Destroy(fourth);
  // The current page goes as well, so the view falls back to the last one left and lights its dot.
  Destroy(At("third"));
  EXPECT_EQ(Settled(), "second");
  EXPECT_EQ(At("dots")->Child(1)->Get<Image>()->GetPicture().name, "ui/panels/dot_on");

  for (NodeRef page : At("content")->Children()) Destroy(page);
  RunFrames(3);
  EXPECT_EQ(At("dots")->ChildCount(), 0);
}

using ScrollingTest = UiTest;

TEST_F(ScrollingTest, AnArrowScrollsByATenthUntilTheEnd) {
  LoadUi(R"(
      - view:
          Rect: {size: [400, 200]}
          ScrollView: content
          children: [content: {Rect: {anchor: left, pivot: [0, 0.5], size: [1400, 200]}}]
      - for: {way: [LeftBtn, RightBtn], x: [-300, 300]}
        do:
          - $way:
              at: [$x, 0]
              Image: ui/buttons/next
              Button: {}
              ScrollButtonController: {scrollRect: view, direction: $way})");
  RunFrames();
  // The content is 1400 wide in a view of 400, which leaves 1000 to scroll and makes a tenth 100.
  // The first tap asks for more to the left at the left end, so nothing moves.
  for (auto [x, offset] : {std::pair(-300, 0), {300, -100}, {300, -200}, {-300, -100}}) {
    Tap(Px(x, 0));
    RunSeconds(0.45f);
    EXPECT_THAT(RectAt("content")->AnchoredPosition(), IsAt(offset, 0));
  }
}

TEST_F(ScrollingTest, ASecondBarsCloseButtonWorksAgainWhenShownAgain) {
  LoadUi(R"(
      - bar:
          SecondScrollView: {closeBtn: CloseBtn}
          children: [CloseBtn: {Image: ui/buttons/close, Button: bar.OnCloseClick}])");
  RunFrames();
  // The first round hides the button through its own click; the second shows that switching it on
  // again makes it respond once more.
  for (int round = 0; round < 2; ++round) {
    At("CloseBtn")->SetActive(true);
    Tap(Px(0, 0));
    RunSeconds(1.1f);
    EXPECT_FALSE(At("CloseBtn")->IsActive()) << round;
  }
}

}  // namespace
