/*
 * Checks the place and size that rectangles get from pictures, anchors, layouts, the aspect fitter
 * and text. Many expectations are read straight after a change with no frame run, so the rectangle
 * must be up to date when asked. Position and WorldRect are in world units, one for 100 canvas
 * units; sizes and local positions are in canvas units.
 */
#include "engine/ui/aspect_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

using UiRectTest = UiTest;

TEST_F(UiRectTest, AnImageHasItsPicturesShapeUntilItIsGivenASize) {
  LoadUi(R"(
    - post: {at: [100, 200], active: false, Image: fixtures/ui/shapes/post}
    - sized: {Image: fixtures/ui/shapes/post, Rect: {size: 60}})");
  // The post is 40 by 100 with its pivot at the bottom middle, so this corner is (100 - 20, 200) /
  // 100.
  EXPECT_THAT(RectAt("post")->WorldRect().min, IsAt(0.8, 2));
  EXPECT_THAT(RectAt("post")->Size(), IsAt(40, 100));
  EXPECT_THAT(RectAt("sized")->LocalRect().min, IsAt(-30, -30));

  const auto image = At("sized")->Get<Image>();
  image->SetPicture(Picture::Load("fixtures/ui/shapes/disc"));
  EXPECT_THAT(RectAt("sized")->Size(), IsAt(60, 60));
  image->SetNativeSize();
  EXPECT_THAT(RectAt("sized")->Size(), IsAt(100, 100));
}

TEST_F(UiRectTest, AnchoredDescendantsFollowAResize) {
  LoadUi(R"(
    - panel:
        Rect: {size: [200, 100]}
        children:
          - loose: {at: [5, 5]}
          - inset:
              Rect: {anchor: stretch, size: -20}
              children: [corner: {at: [-5, -5], Rect: top-right}])");
  // The inset is 180 by 80, so its top right corner is at (90, 40) and the child lies 5 less on
  // both axes.
  EXPECT_THAT(At("corner")->LocalPosition(), IsAt(85, 35));

  RectAt("panel")->SetSize({400, 300});
  EXPECT_THAT(RectAt("inset")->Size(), IsAt(380, 280));
  EXPECT_THAT(RectAt("inset")->OffsetMax(), IsAt(-10, -10));
  EXPECT_THAT(At("corner")->LocalPosition(), IsAt(185, 135));

  RectAt("panel")->SetPivot({0, 0});
  // With its pivot in the bottom left corner the panel is centred on (200, 150): 200 + 185 = 385
  // and 150 + 135 = 285.
  EXPECT_THAT(At("corner")->Position(), IsAt(3.85, 2.85));
  EXPECT_THAT(At("loose")->LocalPosition(), IsAt(5, 5));
}

TEST_F(UiRectTest, AnchoredPositionsSurviveCloningAndFollowMoves) {
  const NodeRef canvas = LoadUi(R"(
    - home: {at: [80, 70], Image: fixtures/ui/shapes/post, Rect: top-left})");
  const NodeRef copy = Clone(At("home"), canvas);
  // The canvas is 768 by 1136, so its top left corner is (-384, 568), which gives -384 + 80 and
  // 568 + 70.
  EXPECT_THAT(copy->LocalPosition(), IsAt(-304, 638));
  EXPECT_EQ(RectOf(copy)->LocalRect(), RectAt("home")->LocalRect());

  MoveAnchoredY(copy, -70, 0.2f);
  RunSeconds(0.3f);
  EXPECT_THAT(copy->Position(), IsAt(-3.04, 4.98));
  copy->SetPositionXY({0, 0});
  EXPECT_THAT(RectOf(copy)->AnchoredPosition(), IsAt(384, -568));
}

TEST_F(UiRectTest, ARowFitsItsActiveChildrenAndLeavesThemAloneUntilTheyChange) {
  LoadUi(R"(
    - row:
        active: false
        Row: {spacing: 10, padding: 5}
        children:
          - post: {Image: fixtures/ui/shapes/post}
          - hidden: {active: false, Image: fixtures/ui/shapes/disc}
          - disc: {Image: fixtures/ui/shapes/disc})");
  At("row")->SetActive(true);
  // The width is 5 + 40 + 10 + 100 + 5: an inactive child takes neither room nor spacing.
  EXPECT_THAT(RectAt("row")->Size(), IsAt(160, 110));
  EXPECT_THAT(At("post")->LocalPosition(), IsAt(-55, -50));

  // The row had put the disc at (25, 0). Moving it by hand does not make the row arrange it again;
  // activating a sibling does.
  At("disc")->SetLocalPosition({25, 30, 0});
  RunFrames(2);
  EXPECT_THAT(At("disc")->LocalPosition(), IsAt(25, 30));

  At("hidden")->SetActive(true);
  RunFrames();
  EXPECT_THAT(At("disc")->LocalPosition(), IsAt(80, 0));
}

TEST_F(UiRectTest, LayoutsNestAndAlign) {
  LoadUi(R"(
    - column:
        Rect: {size: 400}
        Column: {align: top-left}
        children:
          - grid: {Grid: {columns: 2, cell: 50}, children: [a, b, c]}
          - disc: {Image: fixtures/ui/shapes/disc})");
  EXPECT_THAT(At("b")->Position(), IsAt(-1.25, 1.75));
  EXPECT_THAT(At("c")->Position(), IsAt(-1.75, 1.25));
  // The grid takes 100 by 100 for its two rows, so the disc's centre is at 200 - 100 - 50.
  EXPECT_THAT(At("disc")->LocalPosition(), IsAt(-150, 50));
}

TEST_F(UiRectTest, AnAspectFitterStaysInsideItsParent) {
  LoadUi(R"(
    - frame: {Rect: {size: [400, 200]}, children: [photo: {RawImage: {}, AspectFitter: 4}]})");
  EXPECT_THAT(RectAt("photo")->Size(), IsAt(400, 100));
  At("photo")->Get<AspectFitter>()->SetRatio(0.5f);
  EXPECT_THAT(RectAt("photo")->Size(), IsAt(100, 200));
}

TEST_F(UiRectTest, StyleTagsTakeNoRoomInText) {
  // "<3" is not a tag and counts as text in both.
  LoadUi(R"(
    - plain: {Text: "I <3 sugar"}
    - tagged: {Text: "I <3 <b><color=#ff0000>sugar</color></b>"})");
  EXPECT_EQ(At("tagged")->Get<Text>()->PreferredSize(), At("plain")->Get<Text>()->PreferredSize());
}

TEST_F(UiRectTest, TextWrapsOnlyInARectangleWithASize) {
  LoadUi(R"(
    - free: {Text: short}
    - boxed: {Text: sugar and spice, Rect: {size: 120}})");
  At("free")->Get<Text>()->SetText("sugar and spice");
  const Vec2 oneLine = At("free")->Get<Text>()->PreferredSize();
  EXPECT_EQ(RectAt("free")->Size(), oneLine);
  EXPECT_GT(At("boxed")->Get<Text>()->PreferredSize().y, oneLine.y * 1.5f);
}
