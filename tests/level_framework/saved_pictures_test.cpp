#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"
#include "level_framework/controller_fixture.h"

namespace {

using SavedPicturesTest = ControllerTest;

TEST_F(SavedPicturesTest, BytesAreStoredAsStandardBase64) {
  const std::pair<Bytes, const char*> cases[] = {
      {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{'f', 'o', 'o'}, "Zm9v"}, {{0xfb, 0xff, 0xbf, 0}, "+/+/AA=="}};
  for (const auto& [bytes, text] : cases) {
    view->SaveBytes("key", bytes);
    EXPECT_EQ(Preferences::GetString("key"), text);
    EXPECT_EQ(view->LoadBytes("key"), bytes);
  }
}

TEST_F(SavedPicturesTest, DamagedTextReadsAsNone) {
  for (const char* text : {"", "Zg", "Z===", "Z=g=", "Zm9!"}) {
    Preferences::SetString("key", text);
    EXPECT_FALSE(view->LoadBytes("key")) << text;
  }
  Preferences::SetString("key", "Zm9v");
  EXPECT_FALSE(view->ReadPng("key"));
}

TEST_F(SavedPicturesTest, StoresJustTheSpritesRectangleAndNothingForAnEmptySprite) {
  Pixels sheet(4, 4);
  const Rgba pink = sheet.At(1, 3) = {255, 140, 190, 255};
  view->Get<Sprite>("left")->picture = Picture::Of(Texture::FromPixels(sheet), {{1, 0}, {4, 2}}, Vec2(0));
  view->SavePng("left", "key");
  const TexturePtr read = view->ReadPng("key");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Size(), Vec2(3, 2));
  EXPECT_EQ(read->ReadPixels().At(0, 1), pink);

  view->SavePng("middle", "key");
  EXPECT_FALSE(view->ReadPng("key"));
}

}  // namespace
