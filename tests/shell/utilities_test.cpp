/*
 * Checks the small helpers for text, rectangles, shuffling and screen anchors, mostly at their
 * edges. The first three are plain calls, while the anchors need a scene and two frames to settle.
 */
#include "shell/utilities/math_util.h"
#include "shell/utilities/native2d_screen_util.h"
#include "support/engine_fixture.h"

using testing::AllOf, testing::Each, testing::SizeIs, testing::UnorderedElementsAre;

namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, TextsSplitAtTheFirstAndLastSeparator) {
  using namespace GameUtils::StringExtensions;
  EXPECT_EQ(FormerPart("a__b__c", "__"), "a");
  EXPECT_EQ(FormerPart("a__b__c", "__", true), "a__");
  EXPECT_EQ(LatterPart("a__b__c", "__"), "c");
  EXPECT_EQ(LatterPart("a__b__c", "__", true), "__c");
  // A separator at the very start, a missing one, an empty one and an empty text all give two
  // empty parts.
  for (const auto& [text, separator] : {std::pair{"_a", "_"}, {"a", "_"}, {"a", ""}, {"", "_"}}) {
    EXPECT_EQ(FormerPart(text, separator, true) + LatterPart(text, separator, true), "") << text;
  }
}

TEST_F(UtilitiesTest, RectanglesAreFlippedAndMustShareMoreThanAnEdge) {
  Rect backwards = Rect::FromCorner({3, 0}, {-2, 1}), inside{{1.5f, 0}, {2.5f, 1}}, beside{{3, 0}, {4, 1}};
  EXPECT_TRUE(MathUtil::Intersect(backwards, inside));
  // Intersect also puts its first argument in order: from x = 3 with width -2 it becomes 1 to 3.
  EXPECT_EQ(backwards, (Rect{{1, 0}, {3, 1}}));
  EXPECT_FALSE(MathUtil::Intersect(backwards, beside));
}

TEST_F(UtilitiesTest, ShufflingReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // A fair shuffle would miss one of the six orders in 100 draws less than once in ten million
  // runs.
  for (int i = 0; i < 100; ++i) orders.insert(MathUtil::RandomSort<int>({1, 2, 3}));
  EXPECT_THAT(orders, AllOf(SizeIs(6), Each(UnorderedElementsAre(1, 2, 3))));
}

TEST_F(UtilitiesTest, AnchorsFollowTheCameraOrTheCanvasAndKeepTheirDepth) {
  Load(R"(
    - Main Camera: {at: [2, 0], Camera: {}}
    - panel: {Canvas: {}, Rect: {size: [200, 400]}}
    - once: {at: [0, 0, 3], Native2dAnchor: TOP_RIGHT}
    - framed: {Native2dAnchor: {position: BOTTOM_LEFT, updateAlways: true, canvas: panel}})");
  RunFrames(2);
  EXPECT_NEAR(Native2dScreenUtil::GetScreenWidth(), 7.68f - 2, 1e-4);
  // The camera's x of 2 plus half of 7.68 gives 5.84, and the node keeps its z of 3.
  EXPECT_NEAR(glm::distance(At("once")->Position(), Vec3(5.84f, 5.68f, 3)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(At("framed")->Position(), Vec3(-1, -2, 0)), 0, 1e-4);
}

}  // namespace
