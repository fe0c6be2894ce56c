// Level 7's meal, come to straight from the decorated stand: each macaron eaten is a photo of one macaron of
// the pile, alone where the pile overlaps, and whole whatever shell and topping it wears.

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/rig/slot.h"
#include "painting/eat_capture.h"
#include "painting/render_texture_painter.h"
#include "support/engine_fixture.h"
#include "support/pixel_checks.h"

namespace {

constexpr int kMacarons = 6;
/// Where each macaron sits on the decorated stand.
constexpr Vec2 kPlaces[kMacarons] = {{0, 1.45f},     {-1.6f, -0.45f}, {0, -0.45f},
                                     {1.6f, -0.45f}, {-0.8f, 0.5f},   {0.8f, 0.5f}};
/// Photo pixels to a unit of the stand: those of the shells' picture, at their scale.
constexpr float kPixelsPerUnit = 100 / 0.95f;
constexpr Vec2 kPhotoSize{184, 234};
/// The macaron's origin in its photo, from the top left.
constexpr Vec2 kOrigin{92, 142};
/// What the macaron's picture holds, in photo pixels from its origin: left, up, right and down.
constexpr float kLeft = 88, kUp = 53, kRight = 88, kDown = 89;

class MacaronPhotosTest : public EngineTest {
 protected:
  MacaronPhotosTest() {
    LoadScene("MacaronMeal");
    RunSeconds(1);
  }

  Pixels Photo(int macaron) {
    const NodeRef treat = At(fmt::format("eatPic{}{}", macaron, macaron));
    return treat->Get<RenderTexturePainter>()->SourceTexture()->ReadPixels();
  }

  /// The pixel of a macaron's photo at an offset from the macaron's origin, in units of the stand.
  static Rgba PixelOf(const Pixels& photo, Vec2 offset) {
    return photo.At(kOrigin.x + offset.x * kPixelsPerUnit, kOrigin.y - offset.y * kPixelsPerUnit);
  }

  /// Whether every pixel at the photo's edge is clear, so that nothing in it is cut.
  static bool EdgeIsClear(const Pixels& photo) {
    for (int x = 0; x < photo.width; ++x) {
      if (photo.At(x, 0).a || photo.At(x, photo.height - 1).a) return false;
    }
    for (int y = 0; y < photo.height; ++y) {
      if (photo.At(0, y).a || photo.At(photo.width - 1, y).a) return false;
    }
    return true;
  }

  /// Whether anything is drawn above the top of the shell.
  static bool HasInkAboveTheShell(const Pixels& photo) {
    for (int y = 0; y < kOrigin.y - kUp - 1; ++y) {
      for (int x = 0; x < photo.width; ++x) {
        if (photo.At(x, y).a) return true;
      }
    }
    return false;
  }

  /// Dresses the stand and takes every photo again.
  void Retake(int colour, int topping) {
    At("lv7dec")->SetActive(true);
    const Ref<Rig> stand = At("lv7dec")->Get<Rig>();
    for (int macaron = 1; macaron <= kMacarons; ++macaron)
      stand->FindSlot(fmt::format("color{}_0", macaron))->SetDisplayIndex(colour);
    stand->FindSlot("others1_0")->SetDisplayIndex(topping);
    for (int macaron = 1; macaron <= kMacarons; ++macaron) {
      const auto capture = At(fmt::format("lv7eat_pop{}", macaron))->Get<Captrue>();
      capture->StartRoutine(capture->ReStart());
    }
    RunFrames(2);
  }
};

TEST_F(MacaronPhotosTest, EachPhotoHoldsItsOwnMacaronAloneWhereThePileOverlaps) {
  int neighbours = 0;
  for (int macaron = 1; macaron <= kMacarons; ++macaron) {
    const Pixels photo = Photo(macaron);
    EXPECT_EQ(Vec2(photo.width, photo.height), kPhotoSize) << "macaron " << macaron;
    EXPECT_EQ(PixelOf(photo, Vec2(0)).a, 255) << "macaron " << macaron;
    EXPECT_TRUE(EdgeIsClear(photo)) << "macaron " << macaron;
    // Where a neighbour's origin falls in the photo, beside the macaron itself, there is nothing.
    for (int other = 1; other <= kMacarons; ++other) {
      const Vec2 offset = (kPlaces[other - 1] - kPlaces[macaron - 1]) * kPixelsPerUnit;
      const Vec2 pixel(kOrigin.x + offset.x, kOrigin.y - offset.y);
      const bool inPhoto = pixel.x >= 0 && pixel.x < photo.width && pixel.y >= 0 && pixel.y < photo.height;
      const bool besideIt = offset.x < -kLeft || offset.x > kRight || offset.y > kUp || offset.y < -kDown;
      if (other == macaron || !inPhoto || !besideIt) continue;
      ++neighbours;
      EXPECT_EQ(photo.At(pixel.x, pixel.y).a, 0) << "macaron " << other << " in the photo of " << macaron;
    }
  }
  EXPECT_GE(neighbours, 4);
  // The top macaron wears its topping, above its shell.
  EXPECT_TRUE(HasInkAboveTheShell(Photo(1)));
  EXPECT_FALSE(HasInkAboveTheShell(Photo(2)));
}

TEST_F(MacaronPhotosTest, EveryShellAndToppingIsPhotographedWhole) {
  for (int look = 0; look < 15; ++look) {
    const int topping = look % 10 - 1;
    Retake(look, topping);
    for (int macaron = 1; macaron <= kMacarons; ++macaron) {
      const Pixels photo = Photo(macaron);
      EXPECT_TRUE(EdgeIsClear(photo))
          << "shell " << look << ", topping " << topping << ", macaron " << macaron;
      EXPECT_EQ(PixelOf(photo, Vec2(0)).a, 255)
          << "shell " << look << ", topping " << topping << ", macaron " << macaron;
    }
  }
}

TEST_F(MacaronPhotosTest, APhotoIsDrawnInItsBoxAfterItsBoxHasBeenCarried) {
  const Vec2 from = At("eatcake1box_tip")->Position();
  const Vec2 mouth = At("eatmouth")->Position();
  Press(from);
  for (int step = 1; step <= 20; ++step) MoveTo(Lerp(from, mouth, step / 20.0f));
  RunSeconds(3);
  Release();
  ASSERT_FALSE(At("eatPic11")->IsActiveSelf()) << "eaten";
  const DrawOrder photo = At("eatPic11")->Get<MeshRenderer>()->Order();
  EXPECT_GT(photo, At("eatcake1box_back")->Get<Sprite>()->Order());
  EXPECT_LT(photo, At("eatcake1box_front")->Get<Sprite>()->Order());
}

}  // namespace
