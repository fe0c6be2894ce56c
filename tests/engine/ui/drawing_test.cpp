/*
 * Loads small scenes and canvases from YAML, renders them and compares single pixels with expected
 * colours. A test loads its nodes first; ExpectColors then takes a fresh screenshot on every call.
 * Many spots lie just inside or just outside an edge, so they depend on the sizes in the YAML.
 */
#include "engine/render/screen_drawing.h"
#include "ui_fixture.h"

namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

class UiDrawingTest : public UiTest {
 protected:
  struct Spot {
    int x, y;
    Color color;
  };

  /// Spots are in canvas units. The screen behind everything is white.
  static void ExpectColors(std::initializer_list<Spot> spots) {
    const Pixels shot = TakeScreenshot();
    for (const auto& [x, y, wanted] : spots) {
      // Canvas y grows upwards while screenshot rows grow downwards, hence the minus.
      const Color seen = shot.At(kScreenWidth / 2 + x, kScreenHeight / 2 - y).ToColor();
      EXPECT_LT(glm::distance(Vec3(seen.r, seen.g, seen.b), Vec3(wanted.r, wanted.g, wanted.b)), 0.02f)
          << fmt::format("at {}, {} is {} {} {}", x, y, seen.r, seen.g, seen.b);
    }
  }
};

TEST_F(UiDrawingTest, ANestedCanvasLiesBetweenSprites) {
  Load(R"(
    - behind: {at: [-2, 0], Sprite: fixtures/ui/shapes/disc}
    - lit: {Sprite: {picture: fixtures/ui/shapes/disc, order: 2}})");
  LoadUi(R"(
    - button: {at: [40, 0], Rect: {size: 40}, Image: {color: "#0000ff"}}
    - dim: {Canvas: {layer: Default, order: 1}, Rect: stretch, Image: {color: "#00000080"}})");
  // The half-black canvas of order 1 halves the red disc of order 0 and the white screen, but not
  // the disc of order 2 or the button.
  ExpectColors({{-200, 0, {0.5f, 0, 0}}, {0, 0, kRed}, {40, 0, kBlue}, {380, 560, {0.5f, 0.5f, 0.5f}}});
}

TEST_F(UiDrawingTest, MasksClipTheirDescendantsOnly) {
  LoadUi(R"(
    - box:
        Rect: {size: 100}
        ClipMask: {}
        children: [wide: {Rect: {size: 300}, Image: {color: "#0000ff"}}]
    - round:
        at: [0, 300]
        Image: fixtures/ui/shapes/disc
        ClipMask: {byPicture: true, showGraphic: false}
        children: [half: {at: [100, 0], Rect: {size: 200}, Image: {color: "#0000ff"}}]
    - after: {at: [0, -300], Image: fixtures/ui/shapes/disc})");
  ExpectColors({{47, 47, kBlue}, {53, 0, kWhite}, {0, -53, kWhite}, {0, -300, kRed}});
  // (45, 345) is inside the disc's square but 64 from its centre, past the radius of 50. (-30,
  // 300) is inside the disc, which showGraphic hides.
  ExpectColors({{30, 300, kBlue}, {45, 345, kWhite}, {-30, 300, kWhite}});
}

TEST_F(UiDrawingTest, AlphaGroupsMultiplyAlsoThroughANestedCanvas) {
  LoadUi(R"(
    - outer:
        AlphaGroup: 0.5
        children: [inner: {Canvas: {}, AlphaGroup: 0.5, Rect: {size: 50}, Image: {color: "#000000"}}])");
  ExpectColors({{0, 0, {0.75f, 0.75f, 0.75f}}});
}

TEST_F(UiDrawingTest, FillsSlicesAndAspect) {
  LoadUi(R"(
    - bar: {at: [0, 400], Image: {picture: fixtures/ui/shapes/disc, fill: FromBottom, fillAmount: 0.5}}
    - pie: {at: [0, 200], Image: {picture: fixtures/ui/shapes/disc, fill: Clockwise, fillAmount: 0.3}}
    - sliced: {Rect: {size: [400, 100]}, Image: {picture: fixtures/ui/shapes/frame, fill: FromLeft, fillAmount: 0.5}}
    - kept: {at: [0, -200], Rect: {size: 200}, Image: {picture: fixtures/ui/shapes/post, preserveAspect: true}})");
  ExpectColors({{45, 395, kRed}, {0, 405, kWhite}});
  // 0.3 of a turn is 108 degrees clockwise from the top: (40, 195) lies at about 97 and is filled,
  // (20, 175) at about 141 is not.
  ExpectColors({{20, 220, kRed}, {40, 195, kRed}, {20, 175, kWhite}, {-20, 220, kWhite}});
  ExpectColors({{-195, 0, kRed}, {-170, 0, kBlue}, {-5, 0, kBlue}, {5, 0, kWhite}});
  // The post is 40 by 100, so it is drawn 80 by 200 and ends at x = 40.
  ExpectColors({{35, -110, kRed}, {45, -200, kWhite}});
}

}  // namespace
