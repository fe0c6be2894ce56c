/*
 * Follows a sprite's picture into the preferences and back: SavePng stores the visible rectangle
 * as a PNG in Base64 text under a key, and ReadPng turns that text into a texture again.
 * ForeseeSavePng may do the work ahead of time, so several tests change the sprite or the stored
 * text afterwards to show that nothing outdated is served.
 */
#include "engine/render/sprite.h"
#include "engine/storage/base64.h"
#include "engine/storage/preferences.h"
#include "level_framework/controller_fixture.h"

namespace {

using SavedPicturesTest = ControllerTest;

TEST_F(SavedPicturesTest, BytesAreStoredAsStandardBase64) {
  // One, two and three bytes need two, one and no padding signs. The last case gives both + and /
  // and ends in a zero byte, which must not cut the data short.
  const std::pair<Bytes, const char*> cases[] = {
      {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{'f', 'o', 'o'}, "Zm9v"}, {{0xfb, 0xff, 0xbf, 0}, "+/+/AA=="}};
  for (const auto& [bytes, text] : cases) {
    view->SaveBytes("key", bytes);
    EXPECT_EQ(Preferences::GetString("key"), text);
    EXPECT_EQ(view->LoadBytes("key"), bytes);
  }
}

TEST_F(SavedPicturesTest, DamagedTextReadsAsNone) {
  // Among these, "Zg" lacks its padding, "Z===" has too much, "Z=g=" has it in the middle and
  // "Zm9!" holds a sign outside the alphabet.
  for (const char* text : {"", "Zg", "Z===", "Z=g=", "Zm9!"}) {
    Preferences::SetString("key", text);
    EXPECT_FALSE(view->LoadBytes("key")) << text;
  }
  // Sound Base64 for the bytes of "foo", which are no PNG, so reading fails one stage later.
  Preferences::SetString("key", "Zm9v");
  EXPECT_FALSE(view->ReadPng("key"));
}

TEST_F(SavedPicturesTest, StoresJustTheSpritesRectangleAndNothingForAnEmptySprite) {
  Pixels sheet(4, 4);
  // Pixel rows count from the top, the rectangle from the bottom. Row 3 of 4 is the lowest, hence
  // row 1 of the two that are cut out, and column 1 becomes column 0.
  const Rgba pink = sheet.At(1, 3) = {255, 140, 190, 255};
  view->Get<Sprite>("left")->picture = Picture::Of(Texture::FromPixels(sheet), {{1, 0}, {4, 2}}, Vec2(0));
  view->SavePng("left", "key");
  const TexturePtr read = view->ReadPng("key");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Size(), Vec2(3, 2));
  EXPECT_EQ(read->ReadPixels().At(0, 1), pink);

  // This sprite has no picture; the save must also remove the one stored under the key before.
  view->SavePng("middle", "key");
  EXPECT_FALSE(view->ReadPng("key"));
}

TEST_F(SavedPicturesTest, WhatWasTakenAheadGivesWayToWhatTheSpriteShowsAndTheKeyHolds) {
  const auto sprite = view->Get<Sprite>("left");
  const auto plain = [](Rgba colour) {
    return Picture::Of(Texture::FromPixels(Pixels(2, 2, colour)), Vec2(0));
  };
  const Rgba blue{40, 60, 220, 255}, green{30, 200, 90, 255};
  sprite->picture = plain(blue);
  view->ForeseeSavePng("left");
  // The blue picture was prepared, but green is what the sprite shows when it is saved.
  sprite->picture = plain(green);
  view->SavePng("left", "key");
  EXPECT_EQ(view->ReadPng("key")->ReadPixels().At(1, 1), green);

  const std::string greenText = Preferences::GetString("key");
  sprite->picture = plain(blue);
  view->SavePng("left", "other");
  // Written past the view, so anything ReadPng remembers for this key no longer fits the text.
  Preferences::SetString("key", Preferences::GetString("other"));
  EXPECT_EQ(view->ReadPng("key")->ReadPixels().At(1, 1), blue);
  Preferences::SetString("key", greenText);
  EXPECT_EQ(view->ReadPng("key")->ReadPixels().At(1, 1), green);
}

TEST_F(SavedPicturesTest, ABakedPictureTakenAheadIsStoredAsItWouldBeOnTheFrame) {
  const Picture flag = Picture::Load("fixtures/render/shapes/flag");
  // Cuts one pixel at the lower corner and two at the upper, so a crop taken upside down would not
  // match.
  const Rect part{Vec2(1), flag.texture->Size() - Vec2(2)};
  view->Get<Sprite>("left")->picture = Picture::Of(flag.texture, part, Vec2(0));
  view->ForeseeSavePng("left");
  view->SavePng("left", "key");
  const Pixels expected = flag.texture->ReadPixels().Crop(part);
  EXPECT_EQ(Preferences::GetString("key"), EncodeBase64(expected.EncodePng()));
  EXPECT_EQ(view->ReadPng("key")->ReadPixels().data, expected.data);
}

}  // namespace
