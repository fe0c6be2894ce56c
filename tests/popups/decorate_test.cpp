/*
 * Opens the biscuit decorating board on a bare canvas and works it with simulated strokes,
 * checking that the bar in view decides whether a press paints or drags a sticker. Paint is judged
 * by reading the render texture back, stickers by the children of their container. Other tests
 * change the board's public paths, slots and material before calling it directly. The last test
 * needs no board and compares two colour conversions that order and scale their results
 * differently.
 */
#include "engine/audio/sound_record.h"
#include "engine/render/sprite.h"
#include "engine/rig/slot.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"
#include "painting/render_texture_painter.h"
#include "popups/decorate/base_decorate_item.h"
#include "popups/decorate/base_decorate_popup_controller.h"
#include "popups/decorate/color_conversion.h"

using testing::FloatNear;
using testing::Pointwise;

namespace {

class DecorateTest : public UiTest {
 protected:
  DecorateTest() {
    Load("- Canvas: {tag: Canvas, Canvas: {}}");
    board = BasePopUp::Show<BaseDecoratePopupController>("BiscuitBoard");
    // Gives the board time to finish opening before a test presses anything.
    RunSeconds(3);
  }

  // The paint layer starts out transparent, so a single pixel with any alpha means that something
  // was drawn.
  bool HasInk() {
    const Pixels canvas = At("paint")->Get<RenderTexturePainter>()->GetRenderTexture()->ReadPixels();
    return std::ranges::any_of(canvas.data, [](Rgba pixel) { return pixel.a > 0; });
  }

  // The pointer jumps to its end in one move and is then held for 20 frames, so whatever follows
  // it has time to catch up before the release.
  void Stroke(Vec2 from, Vec2 to) {
    Press(from);
    RunFrames(2);
    MoveTo(to);
    RunFrames(20);
    Release();
  }

  Ref<BaseDecoratePopupController> board;
};

TEST_F(DecorateTest, APressEitherDrawsOrMovesAStickerByTheBarShown) {
  board->AddSticker(At("add_sticker_0"));
  board->ShowSecondBar(At("ColorIcons"));
  RunSeconds(0.5f);
  const NodeRef sticker = At("StickerContainer")->Child(0);
  // The stroke begins on the sticker. It comes to rest 0.25 to the left of the pointer and 0.25
  // above it, hence (-1, 2) for a pointer at (-0.75, 1.75).
  Stroke(sticker->Position(), {-0.75f, 1.75f});
  EXPECT_THAT(sticker->Position(), IsAt(-1, 2));
  EXPECT_TRUE(sticker->Get<Sprite>()->flipX);
  EXPECT_FALSE(HasInk());

  board->ShowSecondBar(At("PencilIcons"));
  // This stroke starts exactly on the sticker, so its staying put shows that the bar decides and
  // not what lies under the pointer.
  Stroke({-1, 2}, {1, 2});
  EXPECT_THAT(sticker->Position(), IsAt(-1, 2));
  EXPECT_TRUE(HasInk());
}

TEST_F(DecorateTest, ThePenRestsWhileTheBinAsks) {
  board->ClearAll();
  Stroke({-1, 2}, {1, 2});
  EXPECT_FALSE(HasInk());
}

TEST_F(DecorateTest, RefusesTheTwentyFirstSticker) {
  for (int i = 0; i < 21; ++i) board->AddSticker(At("add_sticker_0"));
  RunSeconds(0.3f);
  EXPECT_EQ(At("StickerContainer")->ChildCount(), 20);
  EXPECT_TRUE(Sounds().heard.contains("UI/Error"));
}

TEST_F(DecorateTest, WithoutAPathAStickerLooksLikeItsIcon) {
  board->stickerPath = "";
  board->AddSticker(At("add_sticker_1"));
  const NodeRef sticker = At("StickerContainer")->Child(0);
  EXPECT_EQ(sticker->Get<Sprite>()->picture.name, At("add_sticker_1/Icon")->Get<Image>()->GetPicture().name);
}

TEST_F(DecorateTest, WithoutPicturesItUsesTheSlotsOrElseTheMaterial) {
  board->baseColorPath = board->patternPath = "";
  board->colorMat = Material::Create(Shader::Hue);
  board->ChangeBgColor(3, false);
  EXPECT_EQ(board->colorMat->GetFloat("_Hue"), 173);

  const auto item = At("Item")->Get<BaseDecorateItem>();
  // Both fields get the same slot, so clearing the pattern below also clears the colour shown.
  // Once a slot is there it is used instead of the material, whose hue stays at 173.
  item->colorSlot = item->patternSlot = Load("- slot: {Slot: a, children: [a, b]}")->Get<Slot>();
  board->ChangeBgColor(1, false);
  EXPECT_EQ(item->colorSlot->DisplayIndex(), 1);
  EXPECT_EQ(board->colorMat->GetFloat("_Hue"), 173);
  board->ChangePattern(-1, false);
  EXPECT_FALSE(item->patternSlot->Display());
}

TEST(ColorConversionTest, GivesHueSaturationAndValueAlsoForGreys) {
  // For {51, 204, 102} the largest part is 204 and the spread is 153, so saturation is 153 / 204 =
  // 0.75 and hue is 60 * (2 + 51 / 153) = 140. A negative hue wraps round: {255, 0, 51} gives -12,
  // hence 348. Greys have no spread and black has no largest part to divide by; both must give 0.
  const struct {
    Rgba color;
    float hue, saturation, value;
  } cases[] = {{{255, 0, 0}, 0, 1, 255},    {{255, 0, 51}, 348, 1, 255}, {{51, 204, 102}, 140, 0.75f, 204},
               {{0, 51, 102}, 210, 1, 102}, {{51, 51, 51}, 0, 0, 51},    {{0, 0, 0}, 0, 0, 0}};
  for (const auto& [color, hue, saturation, value] : cases) {
    // This function returns value before saturation, with value up to 255; the next returns
    // saturation first, with value up to 1.
    EXPECT_THAT(RGBConvertToHSV(color), Pointwise(FloatNear(0.01f), std::array{hue, value, saturation}));
    EXPECT_THAT(rgb2hsv(color), Pointwise(FloatNear(0.01f), std::array{hue, saturation, value / 255}));
  }
}

}  // namespace
