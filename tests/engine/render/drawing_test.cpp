/*
 * Draws small scenes and checks the pixels, the batches and the number of pixels filled. Sprites
 * are placed with Put and looked at through Seen, while ShotOf lets a test draw into the DrawList
 * of a real frame. Other tests build a DrawList of their own and count its batches or submit it.
 * With the main camera unchanged, 100 pixels make one unit, so the view reaches 3.84 units to each
 * side and 5.68 up and down.
 */
#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/screen_drawing.h"
#include "engine/render/sprite.h"
#include "engine/render/text_block.h"
#include "engine/render/window.h"
#include "support/engine_fixture.h"
#include "support/pixel_checks.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Picture Shape(std::string_view name) { return Picture::Load(fmt::format("fixtures/render/shapes/{}", name)); }

class Sketch : public Renderer {
 public:
  explicit Sketch(std::function<void(DrawList&)> draw) : draw_(std::move(draw)) {}

 private:
  void Draw(DrawList& list) const override { draw_(list); }

  std::function<void(DrawList&)> draw_;
};

class Drawing : public EngineTest {
 protected:
  Ref<Sprite> Put(std::string_view shape, Color color = kWhite, Vec3 at = Vec3(0)) {
    const Ref<Sprite> sprite = Node::Create(std::string(shape))->Add<Sprite>();
    sprite->picture = Shape(shape);
    sprite->color = color;
    sprite->GetNode()->SetPosition(at);
    return sprite;
  }

  // draw runs while the screenshot is taken, so it may refer to the caller's locals. The sketch is
  // disabled afterwards and does not show up in later shots.
  Pixels ShotOf(std::function<void(DrawList&)> draw) {
    const Ref<Sketch> sketch = Node::Create("sketch")->Add<Sketch>(std::move(draw));
    Pixels shot = TakeScreenshot();
    sketch->SetEnabled(false);
    return shot;
  }

  Rgba Seen(Vec2 point = Vec2(0)) { return PixelAt(TakeScreenshot(), point); }
};

TEST_F(Drawing, OrdersByLayerThenOrderThenDepthThenTree) {
  const auto red = Put("square", kRed), green = Put("square", kGreen);
  // Each step below brings in the next stronger rule and turns the result round: tree place, then
  // depth, where a lower z lies in front, then order, then layer.
  EXPECT_THAT(Seen(), Shows(kGreen));
  green->GetNode()->SetSiblingIndex(0);
  EXPECT_THAT(Seen(), Shows(kRed));
  green->GetNode()->SetPosition({0, 0, -5000});
  EXPECT_THAT(Seen(), Shows(kGreen));
  red->sortingOrder = 1;
  EXPECT_THAT(Seen(), Shows(kRed));
  green->sortingLayer = "UI";
  EXPECT_THAT(Seen(), Shows(kGreen));
  green->GetNode()->SetActive(false);
  EXPECT_THAT(Seen(), Shows(kRed));
}

TEST_F(Drawing, PlacesAPictureByItsPivotUprightAndFlipped) {
  const auto flag = Put("flag");
  EXPECT_EQ(flag->Bounds(), (Rect{{0, 0}, {1, 1}}));
  EXPECT_THAT(Seen({0.9f, 0.9f}), Shows(kRed));
  EXPECT_THAT(Seen({0.1f, 0.1f}), Shows(kGreen));

  flag->flipY = true;
  flag->GetNode()->SetLocalScale({-2, 1});
  // The flip and the scale both work about the pivot in the lower left corner: x from 0 to 1
  // becomes -2 to 0 and y becomes -1 to 0, taking the red corner with them.
  EXPECT_EQ(flag->Bounds(), (Rect{{-2, -1}, {0, 0}}));
  EXPECT_THAT(Seen({-1.9f, -0.9f}), Shows(kRed));
  EXPECT_THAT(Seen({0.1f, 0.1f}), Shows(kWhite));
}

TEST_F(Drawing, BlendsAndClampsAlpha) {
  Put("wall");
  const auto red = Put("square", kRed.WithAlpha(0.5f));
  EXPECT_THAT(Seen(), Shows(Color{0.5f, 0, 0.5f}));
  red->color = {0.5f, 0, 0, 255};
  // An alpha of 255 counts as 1, so the colour replaces the blue wall.
  EXPECT_THAT(Seen(), Shows(Color{0.5f, 0, 0}));
  red->material = Material::Create(Shader::Sprite);
  red->material->SetBlend(BlendFactor::SrcAlpha, BlendFactor::One);
  EXPECT_THAT(Seen(), Shows(Color{0.5f, 0, 1}));
}

TEST_F(Drawing, WhiteEdgesStayWhiteScaledCapturedAndSaved) {
  const auto disc = Put("disc");
  // White on white hides the disc, so a pixel with less than full green can only be a dark fringe
  // along its edge.
  const auto darkest = [] { return std::ranges::min(TakeScreenshot().data, {}, &Rgba::g); };
  for (float scale : {0.3f, 3.3f}) {
    disc->GetNode()->SetLocalScale(scale);
    EXPECT_THAT(darkest(), Shows(kWhite));
  }
  const TexturePtr capture = Camera::Main()->Capture();
  for (const TexturePtr& texture : {capture, Texture::Decode(capture->ReadPixels().EncodePng())}) {
    disc->picture = Picture::Of(texture);
    EXPECT_THAT(darkest(), Shows(kWhite));
  }
}

TEST_F(Drawing, FineDetailAveragesOutWhenShrunk) {
  Pixels stripes(256, 101, Rgba::From(kBlack));
  // 256 divides by 4, so the red pixels line up in columns, one in four, and average to a quarter
  // of red.
  for (std::size_t i = 0; i < stripes.data.size(); i += 4) stripes.data[i] = Rgba::From(kRed);
  Put("square")->picture = Picture::Of(Texture::FromPixels(stripes), {0.5f, 0.5f}, 800);
  EXPECT_THAT(Seen(), Shows(Color{0.25f, 0, 0}));
}

TEST_F(Drawing, LeavesOutWhatCannotBeSeenAndBatchesTheRest) {
  DrawList list(ScreenInWorld(), kScreenSize);
  list.AddPicture(Shape("disc"), {.origin = {4.4f, 0}}, kWhite);
  list.AddPicture(Shape("disc"), {}, kClear);
  list.AddPicture(Shape("disc"), Affine::FromPose({0, 0}, 0, {0, 0}), kWhite);
  EXPECT_EQ(list.BatchCount(), 0);

  list.AddPicture(Shape("disc"), {}, kRed);
  list.AddPicture(Shape("disc"), {.origin = {1, 0}}, kGreen);
  EXPECT_EQ(list.BatchCount(), 1);

  // The wall just fits the view, so a shift of 0.01 or a turn of 5 degrees uncovers part of it,
  // and alpha 0.9 lets what is behind show through. Only the last one covers the view and makes
  // the earlier pictures needless, which leaves one batch.
  list.AddPicture(Shape("wall"), {}, kWhite.WithAlpha(0.9f));
  list.AddPicture(Shape("wall"), {.origin = {0.01f, 0}}, kWhite);
  list.AddPicture(Shape("wall"), Affine::FromPose({0, 0}, 5, {1, 1}), kWhite);
  EXPECT_FALSE(list.CoversView());
  list.AddPicture(Shape("wall"), {}, kWhite);
  EXPECT_TRUE(list.CoversView());
  EXPECT_EQ(list.BatchCount(), 1);
}

TEST_F(Drawing, AnOpaqueBandAcrossTheViewHidesOnlyWhatLiesUnderIt) {
  const Rect view = ScreenInWorld();
  const TexturePtr blue = Texture::FromPixels(Pixels(4, 4, Rgba::From(kBlue)));
  // Edges that fall between rows of pixels, from each side of the view.
  const std::array bands{
      Rect{view.min - 1.f, {view.max.x + 1, -1.337f}}, Rect{{view.min.x - 1, 2.113f}, view.max + 1.f},
      Rect{view.min - 1.f, {-0.779f, view.max.y + 1}}, Rect{{1.501f, view.min.y - 1}, view.max + 1.f}};
  for (const Rect& band : bands) {
    const auto draw = [&](bool withBand) {
      return ShotOf([&](DrawList& list) {
        list.AddPicture(Shape("disc"), Affine::FromPose({0, 0}, 0, {9, 9}), kRed.WithAlpha(0.5f));
        if (withBand) list.AddQuad(blue, {}, band, kWholeUv, kWhite);
      });
    };
    const Pixels behind = draw(false), shot = draw(true);
    Gpu::Get().TakeWork();
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        // Rows of a shot run downwards and screen y upwards. The pixel's centre decides which side
        // of the edge it belongs to.
        const Vec2 centre = ScreenToWorld({x + 0.5f, kScreenHeight - y - 0.5f});
        const bool under = band.Contains(centre);
        if (!under) ASSERT_EQ(shot.At(x, y), behind.At(x, y)) << x << ", " << y;
        if (under) ASSERT_THAT(shot.At(x, y), Shows(kBlue)) << x << ", " << y;
      }
    }
  }
  DrawList list(view, kScreenSize);
  list.AddQuad(Texture::White(), {}, view, kWholeUv, kRed.WithAlpha(0.5f));
  // The clip lets the disc reach only up to y -2, wholly under the band that ends at -1.337, so
  // the red quad and the band remain as the two batches.
  list.PushClip({view.min, {view.max.x, -2}});
  list.AddPicture(Shape("disc"), {.origin = {0, -3}}, kGreen);
  list.PopClip();
  list.AddQuad(blue, {}, bands[0], kWholeUv, kWhite);
  EXPECT_EQ(list.BatchCount(), 2) << "the disc lies wholly under the band";
  Gpu::Get().TakeWork();
  list.Submit();
  // The band covers about 38 percent of the view. Drawn in full beneath it, the red quad would
  // bring the total to 1.38 screens.
  EXPECT_LT(Gpu::Get().TakeWork().pixelsFilled, 1.01 * kScreenWidth * kScreenHeight)
      << "what lies under the band is not drawn";
}

TEST_F(Drawing, APicturesOpaqueBandHidesWhatLiesUnderItButNotUnderItsClearRows) {
  // Opaque blue over its top 40 rows, clear below but for a soft drip.
  Pixels pixels(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) pixels.At(x, y) = y < 40 ? Rgba::From(kBlue) : Rgba{};
  pixels.At(30, 50) = Rgba::From(kBlue.WithAlpha(0.5f));
  const TexturePtr curtain = Texture::FromPixels(std::move(pixels));
  // The texture as a whole is not opaque because of its clear rows, so the opaque part has to be
  // found within it.
  ASSERT_FALSE(curtain->IsOpaque());
  const Rect view = ScreenInWorld();
  const Rect area{{view.min.x - 1, -1.2f}, view.max + 1.f};
  const float bandBottom = glm::mix(area.max.y, area.min.y, 40 / 64.f);

  const auto draw = [&](bool withCurtain) {
    return ShotOf([&](DrawList& list) {
      list.AddPicture(Shape("disc"), Affine::FromPose({0, 0}, 0, {9, 9}), kRed.WithAlpha(0.5f));
      if (withCurtain) list.AddQuad(curtain, {}, area, kWholeUv, kWhite);
    });
  };
  const Pixels behind = draw(false), shot = draw(true);
  for (int y = 0; y < kScreenHeight; y += 3) {
    for (int x = 0; x < kScreenWidth; x += 3) {
      const Vec2 centre = ScreenToWorld({x + 0.5f, kScreenHeight - y - 0.5f});
      if (centre.y < area.min.y) ASSERT_EQ(shot.At(x, y), behind.At(x, y)) << x << ", " << y;
      // A row is 0.12 units high, and blending with the clear row reaches up to the middle of the
      // last blue one, 0.06 above the band's bottom; the margin of 0.1 stays above that.
      if (centre.y > bandBottom + 0.1f) ASSERT_THAT(shot.At(x, y), Shows(kBlue)) << x << ", " << y;
    }
  }

  DrawList list(view, kScreenSize);
  list.AddQuad(Texture::White(), {}, view, kWholeUv, kRed.WithAlpha(0.5f));
  Gpu::Get().TakeWork();
  list.Submit();
  const double alone = Gpu::Get().TakeWork().pixelsFilled;
  // Submitting keeps the list's contents, so this puts the curtain on top of the quad already
  // measured.
  list.AddQuad(curtain, {}, area, kWholeUv, kWhite);
  Gpu::Get().TakeWork();
  list.Submit();
  const double both = Gpu::Get().TakeWork().pixelsFilled;
  // All but the band's last row, which filtering blends with the clear one below it.
  const double bandShare = (view.max.y - glm::mix(area.max.y, area.min.y, 39 / 64.f)) / view.Size().y;
  const double curtainShare = (view.max.y - area.min.y) / view.Size().y;
  // The band takes 0.33 of the view away from the quad and the curtain adds 0.61 of its own, so
  // about 1.27 times the first amount is filled.
  EXPECT_NEAR(both, alone * (1 - bandShare + curtainShare), 0.01 * alone)
      << "what lies under the band is not drawn, and what lies under the clear rows is";
}

TEST_F(Drawing, ClipsNestAndEnd) {
  const Pixels shot = ShotOf([](DrawList& list) {
    list.PushClip({{0, 0}, {9, 9}});
    list.PushClip(Shape("disc"), {}, {{-2, -2}, {2, 2}});
    list.AddPicture(Shape("wall"), {}, kWhite);
    list.PopClip();
    list.PopClip();
    list.AddPicture(Shape("square"), {.origin = {-3, -3}}, kRed);
  });
  // The disc clip has radius 2: 0.9, 0.9 is 1.27 from its centre and shows, 1.5, 1.5 is 2.12 away
  // and does not. The point at y -0.1 fails the outer rectangle.
  EXPECT_THAT(PixelAt(shot, {0.9f, 0.9f}), Shows(kBlue));
  EXPECT_THAT(PixelAt(shot, {0.9f, -0.1f}), Shows(kWhite));
  EXPECT_THAT(PixelAt(shot, {1.5f, 1.5f}), Shows(kWhite));
  EXPECT_THAT(PixelAt(shot, {-3, -3}), Shows(kRed));
}

TEST_F(Drawing, ASharedMaterialClipsByRectangleAndByTexture) {
  Load("- wall: {Sprite: {picture: fixtures/render/shapes/wall, material: textureClip/test}}");
  // This is the material the sprite uses, so changes made here show on the wall.
  const MaterialPtr material = Material::Named("textureClip/test");
  material->SetVector("_MaskClip", {3, 3, 0, 1});
  EXPECT_THAT(Seen({0.1f, 1.1f}), Shows(kBlue));
  EXPECT_THAT(Seen({0.1f, 0.9f}), Shows(kWhite));

  material->SetVector("_ClipRect", {1, 1, 2, 2});
  material->SetTexture("_MaskTex", Shape("disc").texture);
  EXPECT_THAT(Seen({2.6f, 2}), Shows(kBlue));
  EXPECT_THAT(Seen({1.1f, 1.1f}), Shows(kWhite));
}

TEST_F(Drawing, HueTurnsColours) {
  Load(
      "- flag: {Sprite: {picture: fixtures/render/shapes/flag, material: {name: hue, _Hue: 120, _Value: "
      "0.5}}}");
  // A turn of 120 degrees takes red to green and green to blue, and the value of 0.5 halves both.
  EXPECT_THAT(Seen({0.5f, 0.8f}), Shows(Color{0, 0.5f, 0}));
  EXPECT_THAT(Seen({0.5f, 0.2f}), Shows(Color{0, 0, 0.5f}));
}

TEST_F(Drawing, SlicesKeepTheirBorders) {
  const Pixels shot = ShotOf([](DrawList& list) {
    list.AddSliced(Shape("frame"), {}, {{-1, -1}, {1, 1}}, 0.01f, kWhite);
  });
  // At 0.01 units per pixel the border must be between 5 and 20 pixels thick: 5 in from the edge
  // is red, 20 in is green.
  EXPECT_THAT(PixelAt(shot, {0.95f, 0}), Shows(kRed));
  EXPECT_THAT(PixelAt(shot, {0.8f, 0.8f}), Shows(kGreen));
}

TEST_F(Drawing, ALineFollowsItsPoints) {
  Load("- rope: {LineRenderer: {points: [[0, 0], [2, 0], [2, 2]], width: 0.4, color: [1, 0, 0]}}");
  EXPECT_THAT(Seen({0.5f, 0.1f}), Shows(kRed));
  EXPECT_THAT(Seen({2.1f, 1.5f}), Shows(kRed));
  // Lies midway between the last point and the first, which must not be joined.
  EXPECT_THAT(Seen({1, 1}), Shows(kWhite));
}

TEST_F(Drawing, TheMainCameraMovesAndZooms) {
  Put("square", kRed, {2, 1, 0});
  const Ref<Camera> camera = Camera::Main();
  camera->size /= 2;
  camera->GetNode()->SetPosition({1, 0, -10});
  // Half the size doubles the scale to 200 pixels per unit. The point is 1, 1 from the camera, so
  // it lands at 384 + 200 and 568 + 200.
  EXPECT_LT(glm::distance(camera->WorldToScreen({2, 1}), Vec2(584, 768)), 0.01f);
  EXPECT_LT(glm::distance(camera->ScreenToWorld({584, 768}), Vec2(2, 1)), 0.001f);
  // Seen still counts 100 pixels per unit, so 2.9, 2.9 is the place where the zoomed camera shows
  // 2.45, 1.45, near the square's corner.
  EXPECT_THAT(Seen({2.9f, 2.9f}), Shows(kRed));
}

TEST_F(Drawing, ACameraCapturesItsLayersOnClear) {
  Put("wall");
  Put("flag", kWhite.WithAlpha(0.5f))->GetNode()->layer = LayerIndex("ScreenShot");
  const auto camera = Load("- photographer: {Camera: {layers: ScreenShot}}")->Get<Camera>();
  const Pixels photo = camera->Capture(Rect::FromCorner({384, 568}, {200, 100}))->ReadPixels();
  ASSERT_EQ(photo.width, 200);
  // The flag fills the left 100 by 100 pixels of the cut, which starts at the world's origin. The
  // wall is on another layer, so beyond the flag there is only clear.
  EXPECT_THAT(photo.At(0, 0), Shows(kRed.WithAlpha(0.5f)));
  EXPECT_THAT(photo.At(99, 99), Shows(kGreen.WithAlpha(0.5f)));
  EXPECT_THAT(photo.At(100, 50), Shows(kClear));
  EXPECT_THAT(Seen({-1, 0}), Shows(kBlue));
}

TEST_F(Drawing, TheWindowShowsWhatAScreenshotDoes) {
  Put("flag")->material = Material::Named("clip");
  Material::Named("clip")->SetVector("_MaskClip", {0, 0.2f, 1, 1});
  for (int frame = 0; frame < 3; ++frame) DrawScreen();
  Pixels bottomRowFirst(kScreenWidth, kScreenHeight);
  glReadPixels(0, 0, kScreenWidth, kScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomRowFirst.data.data());
  const Pixels shot = TakeScreenshot();
  // OpenGL returns the bottom row first, so rows are matched from opposite ends. Column 400 runs
  // through the flag, which starts at 384.
  for (int y = 0; y < kScreenHeight; ++y)
    ASSERT_EQ(bottomRowFirst.At(400, kScreenHeight - 1 - y), shot.At(400, y)) << y;
}

TEST(Letterbox, KeepsTheShapeInTheMiddle) {
  // The height limits the first: 568 high is 384 wide, leaving 616, or 308 on each side. In the
  // second the width limits, and (1000 - 568) / 2 is 216.
  EXPECT_EQ(Letterbox({1000, 568}), Rect::FromCorner({308, 0}, {384, 568}));
  EXPECT_EQ(Letterbox({384, 1000}), Rect::FromCorner({0, 216}, {384, 568}));
  EXPECT_EQ(Window::Current().ToScreen({0, 0}), Vec2(0, kScreenHeight));
}

TEST_F(Drawing, ScenesNameWhatIsUnknown) {
  for (const char* fields :
       {"{picture: nothing}", "{layer: nothing}", "{material: {name: hue, nothing: 1}}"}) {
    EXPECT_THAT([&] { Load(fmt::format("- a: {{Sprite: {}}}", fields)); },
                ThrowsMessage<GameError>(AllOf(HasSubstr("test.yaml:1"), HasSubstr("\"nothing\""))));
  }
  EXPECT_FALSE(Picture::Load("nothing"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing")));
}

TEST_F(Drawing, TextWrapsBetweenWordsAndInsideOnesTooLong) {
  // Exactly as wide as the two words, so they must still fit on one line and a third word goes to
  // the next.
  const float width = TextBlock("sweet treat", {}).Size().x;
  const std::pair<const char*, int> cases[] = {
      {"", 0}, {"sweet treat", 1}, {"sweet treat sweet", 2}, {"a\n\nb", 3}, {"éééééééééééééé", 2}};
  for (const auto& [text, lines] : cases) {
    const TextBlock block(text, {.wrapWidth = width});
    EXPECT_EQ(block.LineCount(), lines) << text;
    EXPECT_LE(block.Size().x, width) << text;
  }
  // Too narrow for a letter, yet each line takes one.
  EXPECT_EQ(TextBlock("ab", {.wrapWidth = 1}).LineCount(), 2);
}

TEST_F(Drawing, TextIsAlignedInsideItsOutline) {
  const TextBlock block("H\n", {.size = 100, .outline = 6, .align = {1, 1}});
  const Pixels shot = ShotOf([&](DrawList& list) {
    block.Draw(list, Affine::FromPose({0, 0}, 0, Vec2(0.01f)), {{-200, -200}, {200, 200}}, kRed, kBlue);
  });
  const auto boundsOf = [&](Color color) {
    // Starts inside out, so the first matching pixel sets both corners. Only pure colours match
    // and blended edge pixels are passed over, so the sizes below are approximate.
    Rect bounds{kScreenSize, Vec2(0)};
    for (int i = 0; i < std::ssize(shot.data); ++i) {
      const Vec2 at(i % shot.width, i / shot.width);
      if (shot.data[i] == Rgba::From(color)) bounds = bounds.Union({at, at});
    }
    return bounds;
  };
  const Rect fill = boundsOf(kRed), outline = boundsOf(kBlue);
  EXPECT_LT(glm::distance(fill.Center(), outline.Center()), 1.5f);
  EXPECT_NEAR(outline.Size().x - fill.Size().x, 12, 2);
  // 200 units at scale 0.01 are 200 pixels, so the box's right edge is at 584 and its top row at
  // 368; alignment 1, 1 puts the letter at the top right.
  EXPECT_NEAR(fill.max.x, 384 + 200 - 10, 10);
  EXPECT_NEAR(fill.min.y, 568 - 200 + 30, 10);
}

}  // namespace
