/*
 * Tests the asset manager and the sprite loader with files written to a temporary folder and with
 * fixtures from the asset folder. LoadNow turns the callback style into a plain return value by
 * running two frames. The manager keeps what it has loaded, so a test that replaces a file has to
 * dispose of the old record before loading again.
 */
#include <fstream>

#include "engine/core/assets.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/image.h"
#include "shell/assets/res_manager.h"
#include "shell/assets/sprite_loader.h"
#include "support/engine_fixture.h"

using testing::ElementsAre, testing::HasSubstr, testing::SizeIs;

namespace {

const std::string kDisc = "fixtures/ui/shapes/disc";

class AssetLoadingTest : public EngineTest {
 protected:
  using Asset = ResManager::Asset;

  static ResManager::AssetPtr Record(Asset asset) { return std::make_shared<Asset>(asset); }
  static Bytes Png(int width, int height) { return Pixels(width, height).EncodePng(); }

  // URLs are taken relative to the asset folder, so the temporary folder is reached by a relative
  // path leading out of it.
  std::string Url(const std::string& name) { return (folder_.Path() / name).lexically_relative(AssetRoot()); }
  void Write(const std::string& name, const auto& bytes) {
    std::ofstream(folder_.Path() / name) << std::string(bytes.begin(), bytes.end());
  }

  /// The answer, or null if none came.
  ResManager::AssetPtr LoadNow(Asset asset) {
    // The callback writes into this local variable, so an answer has to come within the two frames
    // below.
    ResManager::AssetPtr answer;
    manager->LoadAsset(Record(asset), Unowned([&](ResManager::AssetPtr loaded) { answer = loaded; }));
    RunFrames(2);
    return answer;
  }

  Ref<ResManager> manager = ResManager::Instance();

 private:
  TemporaryFolder folder_;
};

TEST_F(AssetLoadingTest, ReadsTheReversedFileOrThePlainOneInTheChosenOrder) {
  // Each picture has its own size, so the width tells which file was read.
  Write("plain.png", Png(1, 1));
  Write("both.png", Png(2, 2));
  Write("both.png.txt", ResManager::ReverseBytes(Png(3, 3)));
  EXPECT_EQ(LoadNow({Url("plain.png")})->sprite.name, "plain.png");
  EXPECT_EQ(LoadNow({Url("both.png")})->texture->Width(), 3);
  // Without this the kept record would answer the next request and the new order would not be
  // tried.
  manager->DisposeAsset(Url("both.png"));
  manager->priorityLoadEncrypted = false;
  EXPECT_EQ(LoadNow({Url("both.png")})->texture->Width(), 2);
}

TEST_F(AssetLoadingTest, CutsAnAtlasAndRefusesADamagedOne) {
  Write("sheet.png", Png(64, 256));
  Write("sheet.xml", std::string(R"(<TextureAtlas><!-- One sprite. -->
    <SubTexture name="icons/star" x="4" y="0" width="16" height="32"/></TextureAtlas>)"));
  const auto sheet = LoadNow({Url("sheet.xml"), AssetType::Sprites});
  // The atlas counts y from the top and the rectangle from the bottom: 256 - 0 - 32 = 224 up to
  // 256. The slash in the name becomes an underscore.
  EXPECT_EQ(sheet->sprites.at("icons_star").rect, (Rect{{4, 224}, {20, 256}}));

  sheet->Dispose();
  // An unclosed tag, a wrong root and an entry with an unusable number must each give no answer
  // and exactly one error.
  for (const std::string damaged :
       {"<TextureAtlas", "<Other/>", "<TextureAtlas><a x='no'/></TextureAtlas>"}) {
    Write("sheet.xml", damaged);
    EXPECT_FALSE(LoadNow({Url("sheet.xml"), AssetType::Sprites})) << damaged;
    EXPECT_THAT(TakeErrors(), SizeIs(1));
  }
}

TEST_F(AssetLoadingTest, AGroupCompletesThroughFailuresWaitersAndTheLimit) {
  manager->maxLoadingCount = 1;
  std::vector<float> progress;
  int completions = 0;
  const auto complete = Unowned([&] { ++completions; });
  // Each of the four entries adds a quarter, whether it loads, fails or repeats another. The
  // repeated missing file shares the first attempt, so it causes one error and not two.
  manager->LoadGroup({Record({kDisc}), Record({"gone.png"}), Record({kDisc}), Record({"gone.png"})}, complete,
                     Unowned([&](ResManager::Group, float share) { progress.push_back(share); }));
  RunFrames();
  EXPECT_THAT(progress, ElementsAre(0.25f));
  RunFrames(4);
  EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gone.png")));
  manager->LoadGroup({}, complete);
  // No frame has run since the empty group was started, so it must have completed at once.
  EXPECT_EQ(completions, 2);
}

TEST_F(AssetLoadingTest, ASceneChangeForgetsEveryRecordButSparesPicturesInUse) {
  const auto plain = LoadNow({kDisc});
  const auto cached = LoadNow({"fixtures/ui/shapes", AssetType::Sprites, AssetFolder::Resources, true});
  // A repeated request gives back the very same record.
  EXPECT_EQ(LoadNow({kDisc}), plain);
  const Picture shown = plain->sprite;

  LoadScene("TwoBoxes");
  RunFrames();
  EXPECT_FALSE(plain->sprite);
  // The record loaded with the last flag keeps its sprites through the scene change, though the
  // manager no longer finds it. The plain one is emptied, but the picture copied from it still has
  // its texture.
  EXPECT_TRUE(cached->sprites.at("disc"));
  EXPECT_FALSE(manager->GetAsset(cached->url, cached->path));
  EXPECT_EQ(shown.texture->ReadPixels().At(50, 50), (Rgba{255, 0, 0, 255}));
}

TEST_F(AssetLoadingTest, AFailedStreamKeepsTheOldPictureAndStillCallsBack) {
  using enum SpriteLoader::ResourceType;
  const auto image = Load("- icon: {Image: fixtures/ui/shapes/post}")->Get<Image>();
  int calls = 0;
  const auto load = [&](std::string url) {
    // The loader is a routine that runs on the image; one frame is enough for both the success and
    // the failure, and the callback comes either way.
    image->StartRoutine(SpriteLoader::LoadTexture(StreamingAssets, url, image, Unowned([&] { ++calls; })));
    RunFrames();
    return image->GetPicture().name;
  };
  EXPECT_EQ(load(kDisc + ".png"), kDisc);
  EXPECT_EQ(load("gone.png"), kDisc);
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
