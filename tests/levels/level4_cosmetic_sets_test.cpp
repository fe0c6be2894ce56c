/*
 * Checks that one saved index leads Level 4's lookups to agreeing answers: the frame shown, the
 * shapes of the eye shadow and the blush, and the bite points and brush that go with them. A table
 * puts each index through five lookups, comparing only the first bite point of each set. A second
 * test looks at the brushes and at a bite that two blush shapes share. The lookups are called
 * without an object, so no scene is loaded.
 */
#include <gtest/gtest.h>

#include "levels/level4/cosmetic_sets.h"

namespace {

using Level4::Shape;

struct Row {
  int index;
  int frame;
  Shape eyeShadow, blush;
  std::string_view eyeShadowFirstBite, blushFirstBite;
};

// Unsaved (-1), "none" (0), the edge of the list (15) and past it (16) all agree: the plain picture, placed
// and bitten as the plain shape.
constexpr Row kRows[] = {
    {-1, 0, Shape::Plain, Shape::Plain, "lv1eatpic1pos1", "lv3eatpic1pos1"},
    {0, 0, Shape::Plain, Shape::Plain, "lv1eatpic1pos1", "lv3eatpic1pos1"},
    {4, 4, Shape::A, Shape::Plain, "lv1eatpic1pos1", "lv3eatpic1pos1"},
    {7, 7, Shape::B, Shape::Plain, "lv1yuanpaneatpic1pos1", "lv3eatpic1pos1"},
    {11, 11, Shape::B, Shape::B, "lv1yuanpaneatpic1pos1", "lv3fangpaneatpic1pos1_1"},
    {15, 15, Shape::Plain, Shape::A, "lv1eatpic1pos1", "lv3fangpaneatpic1pos1"},
    {16, 0, Shape::Plain, Shape::Plain, "lv1eatpic1pos1", "lv3eatpic1pos1"},
};

TEST(Level4CosmeticSets, AnIndexPicksTheFrameThePlaceAndTheBitesAlike) {
  for (const Row& row : kRows) {
    // A failed expectation does not end the loop, so the trace tells which index it belongs to.
    SCOPED_TRACE(row.index);
    EXPECT_EQ(Level4::ShownFrame(row.index), row.frame);
    EXPECT_EQ(Level4::EyeShadowShape(row.index), row.eyeShadow);
    EXPECT_EQ(Level4::BlushShape(row.index), row.blush);
    EXPECT_EQ(Level4::EyeShadowBites(row.index).points[0], row.eyeShadowFirstBite);
    EXPECT_EQ(Level4::BlushBites(row.index).points[0], row.blushFirstBite);
  }
}

// By the table above, eye shadow 7 and blush 11 are shape B, while eye shadow 4 and blush 15 are
// shape A, whose brush is all zeros.
TEST(Level4CosmeticSets, OnlyTheRoundAndTheLowSquarePalettesChangeThePen) {
  EXPECT_EQ(Level4::EyeShadowBites(7).brush, (std::array<float, 3>{0, 0, 3}));
  EXPECT_EQ(Level4::EyeShadowBites(4).brush, (std::array<float, 3>{}));
  EXPECT_EQ(Level4::BlushBites(11).brush, (std::array<float, 3>{1.3f, 1.35f, 1.5f}));
  EXPECT_EQ(Level4::BlushBites(15).brush, (std::array<float, 3>{}));
  // The square palettes share their last two bites.
  EXPECT_EQ(Level4::BlushBites(11).points[1], Level4::BlushBites(15).points[1]);
}

}  // namespace
