/*
 * Checks how a picture is split for drawing, into the cells that hold ink and into a band of fully
 * opaque rows. The tests paint pixels counted from the top left, while the parts and bands come
 * back as shares of the texture, from 0 to 1 and up from the bottom. Covers therefore flips y, and
 * the expected rectangles are flipped by hand.
 */
#include "engine/render/ink_parts.h"

#include <gtest/gtest.h>

namespace {

// Whether the parts cover a pixel, counted from the top left, and the `reach` pixels all round it.
bool Covers(const std::vector<Rect>& parts, Vec2 size, glm::ivec2 pixel, int reach) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      Vec2 at = glm::clamp(Vec2(pixel + glm::ivec2(dx, dy)), Vec2(0), size - 1.f) + 0.5f;
      at.y = size.y - at.y;  // Texture coordinates run up from the bottom.
      if (std::ranges::none_of(parts, [&](const Rect& part) { return part.Contains(at / size); }))
        return false;
    }
  }
  return true;
}

float Share(const std::vector<Rect>& parts) {
  float share = 0;
  for (const Rect& part : parts) share += part.Size().x * part.Size().y;
  return share;
}

TEST(InkParts, CoverEveryInkedPixelAndWhatFilteringReadsBesideIt) {
  const Vec2 size(300, 200);
  const std::vector<glm::ivec2> cases = {{0, 0}, {31, 0}, {32, 33}, {150, 100}, {299, 199}, {63, 64}};
  for (glm::ivec2 ink : cases) {
    Pixels pixels(size.x, size.y);
    // The faintest ink counts too. What is read around the pixel at 32, 33 starts at 30, 31, so it
    // takes four cells: 4 * 1024 / 60000 is about 0.07 of the picture, still under a tenth.
    pixels.At(ink.x, ink.y).a = 1;
    const std::vector<Rect> parts = FindInkParts(pixels);
    ASSERT_FALSE(parts.empty()) << ink.x << ", " << ink.y;
    EXPECT_TRUE(Covers(parts, size, ink, 2)) << ink.x << ", " << ink.y;
    EXPECT_LT(Share(parts), 0.1f) << ink.x << ", " << ink.y;
  }
}

TEST(InkParts, AreWholeCellsThatMeetSideToSide) {
  Pixels pixels(256, 256);
  for (int y = 40; y < 180; ++y)
    for (int x = 100; x < 140; ++x) pixels.At(x, y).a = 255;
  const std::vector<Rect> parts = FindInkParts(pixels);
  // Rows 32 to 192 from the top, in cells of 32 pixels.
  ASSERT_EQ(parts.size(), 10u);
  Rect all = parts[0];
  for (const Rect& part : parts) {
    EXPECT_EQ(part.Size() * 256.f, Vec2(32));
    all = all.Union(part);
  }
  // Rows 32 to 192 from the top are 256 - 192 = 64 to 256 - 32 = 224 from the bottom.
  EXPECT_EQ(all, (Rect{{96 / 256.f, 64 / 256.f}, {160 / 256.f, 224 / 256.f}}));
}

TEST(InkParts, NoneForWhatIsBestDrawnWhole) {
  Pixels small(100, 300), inked(256, 256, {0, 0, 0, 255});
  small.At(0, 0).a = 255;
  EXPECT_TRUE(FindInkParts(small).empty());
  EXPECT_TRUE(FindInkParts(inked).empty());
}

TEST(OpaqueBand, IsTheLongerRunOfOpaqueRowsFromTheTopOrBottomLessTheRowBesideTheRest) {
  struct Case {
    int opaqueTop, opaqueBottom;
    Rect band;
  };
  // Of 10 rows; the first is at the top of the texture.
  for (const Case& c : {Case{6, 2, {{0, 0.5f}, {1, 1}}}, Case{0, 3, {{0, 0}, {1, 0.2f}}}, Case{1, 1, {}},
                        Case{0, 0, {}}, Case{10, 0, {{0, 0}, {1, 1}}}}) {
    // With 6 opaque rows above and 2 below, the upper run wins and gives up one row, leaving 5 of
    // 10, or 0.5 to 1. A run of one leaves nothing, and a picture opaque throughout gives up no
    // row. An alpha of 254 does not count as opaque.
    Pixels pixels(4, 10);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 4; ++x) pixels.At(x, y).a = y < c.opaqueTop || y >= 10 - c.opaqueBottom ? 255 : 254;
    const Rect band = FindOpaqueBand(pixels);
    EXPECT_EQ(band.IsEmpty(), c.band.IsEmpty()) << c.opaqueTop << ", " << c.opaqueBottom;
    if (!c.band.IsEmpty()) {
      EXPECT_NEAR(glm::distance(band.min, c.band.min) + glm::distance(band.max, c.band.max), 0, 1e-5f)
          << c.opaqueTop << ", " << c.opaqueBottom;
    }
  }
}

}  // namespace
