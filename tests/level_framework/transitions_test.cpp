/*
 * Reads pixels back from the main camera to check the passages from one step to the next. The red
 * square on "left" is the marker: the step's action hides the node, so red that is still on screen
 * can come only from the captured picture laid over it. The tests then follow that picture until
 * it has gone.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "level_framework/controller_fixture.h"

namespace {

constexpr Rgba kRed{255, 0, 0, 255};

class TransitionsTest : public ControllerTest {
 protected:
  TransitionsTest() {
    view->wave = Load("- wave: {Sprite: {layer: Top}}");
    view->captruCamers = Camera::Main();
    view->Get<Sprite>("left")->picture = Picture::Of(Texture::FromPixels(Pixels(100, 100, kRed)));
  }

  Pixels Screen() { return Camera::Main()->Capture()->ReadPixels(); }
  /// Where "left" stands.
  Rgba AtProp() { return Screen().At(184, 468); }
};

TEST_F(TransitionsTest, TheStepChangesBehindItsOwnPictureWhichSwirlsAway) {
  const RoutineHandle wait =
      view->StartRoutine(view->WaitNextStep(Unowned([&] { view->Get("left", false); })));
  RunSeconds(1);
  Tap({3, -4});
  // The frame of the change is not fixed, so the loop stops at the first one with the node hidden,
  // while the picture still covers it.
  for (int frame = 0; frame < 30 && At("left")->IsActive(); ++frame) RunFrames();
  ASSERT_FALSE(At("left")->IsActive());
  EXPECT_EQ(AtProp(), kRed);

  RunSeconds(0.6f);
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_EQ(AtProp().a, 0);
  // The marker's place is clear by now, but red is still on its way elsewhere on the screen.
  EXPECT_TRUE(std::ranges::any_of(Screen().data, [](Rgba pixel) { return pixel.r > 200 && pixel.a > 50; }));

  RunSeconds(1.5f);
  EXPECT_TRUE(std::ranges::all_of(Screen().data, [](Rgba pixel) { return pixel.a == 0; }));
  // With the picture gone, a tap has to reach the tools again.
  view->ClickToolSet(Counted(), {});
  Tap({0, 0});
  EXPECT_EQ(calls, 1);
}

TEST_F(TransitionsTest, TheRadiationShowsTheWaveAndFadesItOut) {
  // Hidden at the start, so the call has to show the wave itself.
  view->wave->SetActive(false);
  view->StartRoutine(view->captrue_radition(Unowned([&] { view->Get("left", false); }), Counted()));
  RunFrames(4);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(AtProp(), kRed);
  RunSeconds(1.2f);
  EXPECT_EQ(AtProp().a, 0);
}

TEST_F(TransitionsTest, ACaptureIsClippedToTheScreenAndLiesAtTheBottomLeft) {
  const Pixels pixels = view->CaptureCamera(Camera::Main(), {{184, 668}, {5000, 5000}})->ReadPixels();
  // Pixel rows count from the top, so this is ten pixels up from the bottom left corner. Red
  // reaches 10 pixels in but not 60, since the cut begins inside the square.
  EXPECT_EQ(pixels.At(10, kScreenHeight - 10), kRed);
  EXPECT_EQ(pixels.At(60, kScreenHeight - 10).a, 0);
}

}  // namespace
