/*
 * Loads textures through a view, both as a preload list and as a replacement for one sprite's
 * picture, mixing a name that exists with one that does not. A failure must neither hold up
 * completion nor damage what is already shown.
 */
#include "engine/render/sprite.h"
#include "level_framework/controller_fixture.h"

namespace {

using BaseViewTest = ControllerTest;

const std::string kStar = "kit/particles/star";

TEST_F(BaseViewTest, AnEmptyListIsLoadedAtOnce) {
  view->OnPreloaded.Add(Counted());
  view->StartPreLoad();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(view->IsPreloaded());
}

TEST_F(BaseViewTest, APreloadCompletesDespiteFailuresAndCanBeRepeated) {
  view->preLoadTextures = {{kStar}, {"no/sheet", AssetFolder::Resources, AssetType::Sprites}};
  view->OnPreloaded.Add(Counted());
  for (int round = 0; round < 2; ++round) {
    view->StartPreLoad();
    RunSeconds(0.05f);
    // Completion is still open after 0.05 s and reported by 0.2 s, once in each round.
    EXPECT_EQ(calls, round);
    RunSeconds(0.15f);
    EXPECT_EQ(calls, round + 1);
  }
  EXPECT_TRUE(view->loadedSprite.at(kStar));
  EXPECT_FALSE(view->loadedTexture2D.contains("no/sheet"));
  // The missing sheet is tried again in the second round, which makes one error per round.
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(BaseViewTest, AFailedLoadLeavesTheOldPicture) {
  const auto sprite = view->Get<Sprite>("left");
  std::vector<bool> found;
  for (const std::string& url : {kStar, std::string("no/picture.png")}) {
    view->StartRoutine(view->LoadSpriteAndReplace(
        url, sprite, Unowned([&](TexturePtr texture) { found.push_back(texture != nullptr); })));
    RunFrames(2);
    // In the second pass kStar is left from the first, so a failed load that cleared the picture
    // would show here.
    EXPECT_EQ(sprite->picture.texture, Texture::Find(kStar));
  }
  EXPECT_THAT(found, testing::ElementsAre(true, false));
}

}  // namespace
