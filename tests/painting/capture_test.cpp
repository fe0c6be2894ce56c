/*
 * Photographs chosen nodes through a camera and reads the pixels back. The two popups hand their
 * photo to a painter as the picture to eat, one at the size of the screen and one at the size of
 * its own canvas. ScreenCaptureRect instead takes a rectangle of the world, holds only the targets
 * added to it, and measures how much of their ink is left against its first measure.
 */
#include "engine/render/sprite.h"
#include "engine/ui/raw_image.h"
#include "painting/render_texture_painter.h"
#include "painting/screen_capture_rect.h"
#include "support/engine_fixture.h"
#include "support/pixel_checks.h"

namespace {

using Captures = EngineTest;

TEST_F(Captures, TheTreatAloneBecomesThePictureToEat) {
  Load(R"(
- wall: {Sprite: fixtures/render/shapes/wall}
- treat: {layer: ScreenShot, at: [1, 2], Sprite: {picture: painting/pens/soft, color: "#ff0000"}}
- camera: {Camera: {layers: ScreenShot}}
- eatPic: {RenderTexturePainter: {}}
- Canvas: {Canvas: {}, children: [{pic: {RawImage: {}}}]}
- pop: {Captrue: {captruCamers: camera, pic: pic, eatPic: eatPic, canvas: Canvas}}
)");
  RunFrames();
  const TexturePtr photo = At("pic")->Get<RawImage>()->GetTexture();
  ASSERT_EQ(photo->Size(), kScreenSize);
  EXPECT_EQ(At("eatPic")->Get<RenderTexturePainter>()->SourceTexture(), photo);
  EXPECT_FALSE(At("eatPic")->IsActive());

  // The photo must outlive the popup that took it, so its pixels are read only after that is gone.
  Destroy(At("pop"));
  RunFrames();
  const Pixels pixels = photo->ReadPixels();
  EXPECT_THAT(PixelAt(pixels, {1, 2}), Shows(kRed));
  EXPECT_THAT(PixelAt(pixels, {1, -2}), Shows(kClear));
  // A half-covered pixel at the treat's soft rim must keep the full red and differ only in alpha;
  // blending with the clear background would have darkened it.
  const Rgba edge = PixelAt(pixels, {1.37f, 2});
  EXPECT_THAT(edge, Shows(kRed.WithAlpha(edge.a / 255.0f)));
  EXPECT_NEAR(edge.a, 77, 20);
}

TEST_F(Captures, ASmallerCanvasGivesASmallerPhotoThatIsNotSqueezed) {
  Load(R"(
- treat: {Sprite: fixtures/painting/cards/red}
- camera: {Camera: {size: 4}}
- eatPic: {RenderTexturePainter: {}}
- pop: {Canvas: {}, Rect: {size: [500, 800]}, Captrue2: {captruCamers: camera, eatPic: eatPic, canvas: self}}
)");
  RunFrames();
  const Pixels photo = At("eatPic")->Get<RenderTexturePainter>()->SourceTexture()->ReadPixels();
  ASSERT_EQ(Vec2(photo.width, photo.height), Vec2(500, 800));
  // The card is 300 pixels wide and centred in 500, so its right edge is at 250 + 150 = 400. A
  // photo squeezed from another width would move that edge.
  EXPECT_THAT(photo.At(398, 400), Shows(kRed));
  EXPECT_THAT(photo.At(402, 400), Shows(kClear));
}

TEST_F(Captures, ARectangleHoldsOnlyItsTargetsAndComparesTheirInk) {
  const auto capture = Load(R"(
- capture: {at: [3.34, 0], ScreenCaptureRect: {renderCamera: camera, captureSize: [2, 1], outPutSprite: out}}
- camera: {Camera: {layers: ScreenShot}}
- wall: {Sprite: fixtures/render/shapes/wall}
- target: {at: [3.84, 0], children: [{card: {Sprite: fixtures/painting/cards/red}}]}
- out: {Sprite: {}}
)")
                           ->Get<ScreenCaptureRect>();
  EXPECT_FALSE(capture->Capture());
  EXPECT_EQ(capture->CaculateTransparentPercent("card"), 0);

  capture->AddCaptureTarget(At("target"));
  capture->AddCaptureTarget(At("card"));
  const TexturePtr photo = capture->Capture();
  ASSERT_EQ(photo->Size(), Vec2(200, 100));
  // The rectangle begins at 3.34 - 1 = 2.34 and has 100 pixels to a unit, so pixel 140 is x 3.74
  // and pixel 160 is x 3.94, on either side of the screen's edge.
  EXPECT_THAT(photo->ReadPixels().At(140, 50), Shows(kRed));
  EXPECT_THAT(photo->ReadPixels().At(160, 50), Shows(kClear)) << "beyond the screen";
  EXPECT_EQ(At("out")->Get<Sprite>()->picture.texture, photo);
  // The camera sees only ScreenShot, yet the card is back on its own layer afterwards.
  EXPECT_EQ(At("card")->layer, 0);

  EXPECT_EQ(capture->CaculateTransparentPercent("card"), 1);
  At("card")->SetLocalPosition({0.75f, 0, 0});
  // With the screen's edge at 3.84, the card first showed from 2.34, 1.5 units; moved by 0.75 it
  // shows from 3.09, which is half of that.
  EXPECT_NEAR(capture->CaculateTransparentPercent("card"), 0.5f, 0.01f);

  At("card")->SetActive(false);
  capture->ClearTransparentPercent("card");
  // After the clearing this call takes the new first measure, and the hidden card gives it no ink.
  // The next call must answer 0 rather than divide by that nothing.
  capture->CaculateTransparentPercent("card");
  EXPECT_EQ(capture->CaculateTransparentPercent("card"), 0);
  capture->captureSize.x = 0;
  EXPECT_FALSE(capture->Capture());
}

}  // namespace
