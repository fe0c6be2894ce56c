/*
 * Draws strokes on a canvas and reads back both the paint and the progress towards covering a
 * picture. The painter and the checker do not watch each other: each is fed the same screen points
 * and each has to be told when a stroke ends. Build makes a fresh pair from the fields a test
 * gives, and later calls replace the refs. On the 512-pixel canvas the origin is pixel 256, a unit
 * is 100 pixels, and rows count downwards.
 */
#include "engine/render/gpu.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_drawing.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "support/engine_fixture.h"
#include "support/pixel_checks.h"

namespace {

class Painting : public EngineTest {
 protected:
  /// A started canvas at the origin, 512 pixels square unless it has a source.
  void Build(const std::string& painterFields, const std::string& checkerFields = "") {
    const NodeRef node =
        Load(fmt::format("- canvas: {{RenderTexturePainter: {{isAutoInit: true, {}}}, "
                         "PaintCompleteChecker: {{{}}}}}",
                         painterFields, checkerFields));
    painter = node->Get<RenderTexturePainter>();
    checker = node->Get<PaintCompleteChecker>();
    RunFrames();
  }

  void Stroke(Vec2 from, Vec2 to) {
    // Only the two end points are given, as in a fast move, so whatever lies between them has to
    // be filled in by the painter and the checker.
    for (Vec2 point : {from, to}) {
      painter->Drawing(WorldToScreen(point));
      checker->Drawing(WorldToScreen(point));
    }
    // Ending the stroke keeps the next one from being joined to it.
    painter->EndDraw();
    checker->EndDraw();
  }

  Pixels Canvas() const { return painter->GetRenderTexture()->ReadPixels(); }

  Ref<RenderTexturePainter> painter;
  Ref<PaintCompleteChecker> checker;
};

bool IsClear(const Pixels& pixels) {
  return std::ranges::all_of(pixels.data, [](Rgba pixel) { return pixel.a == 0; });
}

TEST_F(Painting, OneFastMoveLeavesAnUnbrokenStrokeWithSoftUndarkenedEdges) {
  for (const char* pen : {"paintType: DrawLine", "paintType: None, useVectorGraphic: false"}) {
    SCOPED_TRACE(pen);
    Build(fmt::format("penTex: painting/pens/soft, brushScale: 0.4, {}", pen));
    Stroke({-2, 1}, {2, 1});
    const Pixels pixels = Canvas();
    // From x = -2 to 2 is pixel 56 to 456, and y = 1 is row 256 - 100 = 156.
    for (int x = 56; x < 456; ++x) ASSERT_THAT(pixels.At(x, 156), Shows(kRed)) << x;
    int softPixels = 0;
    for (int y = 100; y < 156; ++y) {
      const Rgba pixel = pixels.At(256, y);
      softPixels += pixel.a > 0 && pixel.a < 250;
      // A soft pixel may be transparent but not dark: its red stays full while its alpha falls.
      EXPECT_TRUE(pixel.a == 0 || pixel.r > 240) << y;
    }
    EXPECT_GE(softPixels, 2);
    EXPECT_THAT(pixels.At(256, 130), Shows(kClear));
  }
}

TEST_F(Painting, NothingIsPaintedWithoutMovingOrAwayFromTheCanvas) {
  Build("paintType: DrawLine, penTex: painting/pens/round");
  Stroke({0, 0}, {0, 0});
  // The canvas ends at 2.56. A stroke may leave it by a little, since 2.9 below still paints, but
  // 3.2 is too far and spoils the whole stroke. A click has no such margin, so 2.66 paints
  // nothing.
  Stroke({0, 0}, {3.2f, 0});
  painter->ClickDraw(WorldToScreen({2.66f, 0}));
  EXPECT_TRUE(IsClear(Canvas()));

  painter->ClickDraw(WorldToScreen({2.5f, 0}));
  EXPECT_THAT(Canvas().At(480, 256), Shows(kRed));
  Stroke({0, 1}, {2.9f, 1});
  EXPECT_THAT(Canvas().At(300, 156), Shows(kRed));
}

TEST_F(Painting, ABrushOfNoSizeStillEndsItsStroke) {
  Build(
      "useVectorGraphic: false, brushScale: 0, penTex: painting/pens/round, sourceTexture: "
      "fixtures/painting/cards/red",
      "checkData: {}");
  // If the steps along the stroke came from the brush size alone, a size of 0 would never reach
  // the far end and this call would not return.
  Stroke({-1, 0}, {1, 0});
  EXPECT_EQ(checker->Progress(), 0);
}

TEST_F(Painting, AColourfulPenHeadsForEachColourInTurn) {
  Build(
      R"(paintType: DrawColorfulLine, colorChangeRate: 61, paintColorful: ["#ff0000", "#00ff00", "#0000ff"])");
  // The list begins with red, yet green comes first: the pen moves on before it draws. At this
  // rate one call reaches the next colour, and after blue it wraps round to red.
  for (Color color : {kGreen, kBlue, kRed, kGreen}) {
    painter->Drawing({0, 0});
    EXPECT_EQ(painter->penColor, color);
  }
}

TEST_F(Painting, AnEraserCanvasStartsCoveredAndIsCoveredAgainWhenResized) {
  Build("isErase: true, sourceTexture: fixtures/painting/cards/red");
  EXPECT_EQ(painter->CanvasSize(), Vec2(300, 200));
  EXPECT_THAT(PixelAt(TakeScreenshot(), {1.4f, 0}), Shows(kRed));
  painter->ClearCanvas();
  painter->SetCanvasWidth(1);
  // A width of 1 does not bring the cover back; 600 below does, and the canvas then reaches x = 3,
  // so 2.8 is red.
  EXPECT_TRUE(IsClear(Canvas()));

  painter->SetCanvasWidth(600);
  EXPECT_EQ(Canvas().width, 600);
  EXPECT_THAT(PixelAt(TakeScreenshot(), {2.8f, 0}), Shows(kRed));

  painter->Dispose();
  EXPECT_THAT(PixelAt(TakeScreenshot(), {0, 0}), Shows(kWhite));
  painter->Init();
  RunFrames();
  EXPECT_THAT(PixelAt(TakeScreenshot(), {0, 0}), Shows(kRed));
}

TEST_F(Painting, OnlyThePicturesInkHasToBeCovered) {
  Build("penTex: painting/pens/round, brushScale: 1.4",
        "checkData: fixtures/painting/cards/left_half, canResetData: true");
  EXPECT_EQ(checker->GetGridsDic()->size(), 100);
  // The ink lies left of 0, so a stroke through the empty half must count for nothing.
  Stroke({0.6f, 3}, {0.6f, -3});
  EXPECT_EQ(checker->Progress(), 0);
  for (float x : {-0.25f, -0.75f}) Stroke({x, 3}, {x, -3});
  EXPECT_EQ(checker->Progress(), 1);
  // The last argument makes the click take cover away instead of adding it.
  checker->ClickDraw(WorldToScreen({-0.5f, 0}), {}, true);
  EXPECT_LT(checker->Progress(), 0.9f);
  checker->Reset();
  // These strokes stop at the middle, so about half of the points are struck off again after the
  // reset.
  for (float x : {-0.25f, -0.75f}) Stroke({x, 3}, {x, 0});
  EXPECT_NEAR(checker->Progress(), 0.5f, 0.1f);
}

TEST_F(Painting, AShapeDrawnOnTheFrameBeforeIsReadBackFramesLaterOrOnceItIsNeeded) {
  const RenderTexturePtr photo = RenderTexture::Create(512, 512);
  photo->Blit(Texture::Find("fixtures/painting/cards/left_half"));
  ScribbleCheckData traced;
  traced.Trace(*Texture::FromPixels(photo->ReadPixels()), {512, 512});
  // The points form a grid of 26 by 26 over the 512 pixels, and the ink fills the left 13 columns.
  ASSERT_EQ(traced.checkPoints.size(), 13 * 26);
  for (bool drawsAtOnce : {false, true}) {
    SCOPED_TRACE(drawsAtOnce);
    Build("penTex: painting/pens/round, brushScale: 1.4, useSourceTexSize: false", "checkData: {}");
    painter->SetSourceTexture(photo);
    // Empties the count, so that what is read next belongs to the reset alone.
    Gpu::Get().TakeWork();
    checker->Reset();
    EXPECT_EQ(Gpu::Get().TakeWork().bytesReadBack, 0);
    if (!drawsAtOnce) {
      RunFrames(3);
      EXPECT_EQ(Gpu::Get().TakeWork().bytesReadBack, photo->ReadPixels().data.size() * sizeof(Rgba));
    }
    // In the second round no frame has passed since the reset, so the stroke itself must fetch the
    // shape. Both rounds must end with the same points as a direct trace.
    Stroke({0.6f, 3}, {0.6f, -3});
    EXPECT_EQ(checker->Progress(), 0);
    Stroke({-0.5f, 3}, {-0.5f, -3});
    EXPECT_GT(checker->Progress(), 0);
    EXPECT_EQ(checker->checkData->checkPoints, traced.checkPoints);
  }
}

TEST_F(Painting, PointsThatAreNotResetStayStruckOffOnlyForTheirOwnChecker) {
  for (int visit = 0; visit < 2; ++visit) {
    Build("penTex: painting/pens/round, brushScale: 2", "checkData: fixtures/painting/cards/left_half");
    Stroke({-0.5f, 3}, {-0.5f, -3});
    EXPECT_EQ(checker->Progress(), 1);
    checker->Reset();
    Stroke({-0.5f, 3}, {-0.5f, -3});
    // Without canResetData the points struck off by the first stroke do not come back, so the same
    // stroke finds nothing to cover. The second visit starts afresh, which shows that the shared
    // picture's data was not used up.
    EXPECT_EQ(checker->Progress(), 0);
  }
}

}  // namespace
