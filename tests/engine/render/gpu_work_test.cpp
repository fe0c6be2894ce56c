#include "engine/render/gpu_work.h"

#include <gtest/gtest.h>

namespace {

std::vector<Vertex> Quad(const Rect& area) {
  std::vector<Vertex> triangles;
  for (Vec2 corner : kQuadCorners) triangles.push_back({area.min + corner * area.Size()});
  return triangles;
}

TEST(GpuWork, CountsOnlyThePixelsOfTheAreaThatTrianglesCover) {
  const Rect area{Vec2(0), Vec2(100, 50)};
  struct Case {
    Rect quad;
    double pixels;
  };
  const std::vector<Case> cases = {
      {{Vec2(10, 10), Vec2(20, 30)}, 200},       // Within.
      {{Vec2(-50, -50), Vec2(200, 200)}, 5000},  // Over all of it.
      {{Vec2(90, 40), Vec2(110, 60)}, 100},      // Over a corner.
      {{Vec2(200, 0), Vec2(300, 50)}, 0},        // Beside it.
  };
  for (const Case& test : cases) {
    EXPECT_DOUBLE_EQ(PixelsCovered(Quad(test.quad), Vec2(1), Vec2(0), area), test.pixels)
        << test.quad.min.x << ", " << test.quad.min.y;
  }
  // Where positions land is given as a scale and an offset.
  EXPECT_DOUBLE_EQ(PixelsCovered(Quad({Vec2(0), Vec2(1)}), Vec2(10, 20), Vec2(5), area), 200);
}

}  // namespace
