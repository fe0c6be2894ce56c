/*
 * Checks how DynamicAsset components fetch pictures by URL and put them into an image, a sprite or
 * a material's texture. One test follows a single component from its placeholder to its
 * destruction, the other loads several as a group with one callback. Loading takes some frames, so
 * time has to run before a result can be seen.
 */
#include "popups/dynamic_asset.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

namespace {

using DynamicAssetTest = EngineTest;

TEST_F(DynamicAssetTest, ShowsWhatItsUrlNamesAndFreesItOnlyWhenDestroyed) {
  const NodeRef node = Load(
      "- icon: {Image: {}, DynamicAsset: {url: ui/buttons/tick.png, autoLoad: true, autoDisposeAsset: "
      "true}}");
  const auto shown = [&] { return node->Get<Image>()->GetPicture(); };
  EXPECT_EQ(shown(), DynamicAsset::TransparentSprite());
  RunSeconds(0.2f);
  EXPECT_EQ(shown().texture, Texture::Find("ui/buttons/tick"));

  // Changing the URL brings the placeholder back at once, but the loaded asset stays with the
  // manager until the component itself is destroyed.
  node->Get<DynamicAsset>()->SetUrl("");
  EXPECT_EQ(shown(), DynamicAsset::TransparentSprite());
  EXPECT_TRUE(ResManager::Instance()->GetAsset("ui/buttons/tick.png"));
  Destroy(node);
  RunFrames();
  EXPECT_FALSE(ResManager::Instance()->GetAsset("ui/buttons/tick.png"));
}

TEST_F(DynamicAssetTest, AGroupFillsSpritesAndMaterialsBeforeItReports) {
  Load(R"(
- plain: {Sprite: {}, DynamicAsset: {url: ui/buttons/tick.png}}
- skin:
    DynamicAsset:
      {url: ui/buttons/tick.png, replaceMatTexture: true, material: sprite/skin, restoreOnDisable: true, prevTex: ui/buttons/cross})");
  const auto skin = [] { return Material::Named("sprite/skin")->GetTexture("_MainTex"); };
  bool wasFilled = false;
  DynamicAsset::Init(FindComponents<DynamicAsset>(), Unowned([&] {
                       // The state is captured inside the callback, because a check made after the
                       // wait could not tell whether the pictures came before the report.
                       wasFilled =
                           At("plain")->Get<Sprite>()->picture && skin() == Texture::Find("ui/buttons/tick");
                     }));
  RunSeconds(0.2f);
  EXPECT_TRUE(wasFilled);
  // Disabling the node puts prevTex back into the material, which is looked up by name and so
  // keeps its texture independently of the node.
  At("skin")->SetActive(false);
  EXPECT_EQ(skin(), Texture::Find("ui/buttons/cross"));
}

}  // namespace
