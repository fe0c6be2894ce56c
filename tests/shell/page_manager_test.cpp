/*
 * Runs a small page class through its life: preloading, Init, the start once the loading overlay
 * has gone, praise, effects and completion. The page notes its own callbacks, so their order can
 * be compared. Its sprites and texture cache are static members of BasePageManager: the sprites go
 * with the page, while the cache stays until DestroyCached.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"
#include "engine/storage/preferences.h"
#include "engine/ui/hit_test.h"
#include "shell/game_page_manager.h"
#include "shell/loading.h"
#include "support/engine_fixture.h"

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Key;

namespace {

class NotingPage : public GamePageManager {
 public:
  std::vector<std::string> notes;

 private:
  void Init() override { notes.push_back("init"); }
  void OnLoadingRemoved() override { notes.push_back("start"); }
  // Completing level 2 is expected to save 3 as UnlockRoleIndex.
  int GetLevelIndex() const override { return 2; }
};

class PageManagerTest : public EngineTest {
 protected:
  PageManagerTest() {
    // The particles are loaded before the page, which is handed neither of them and has to fill
    // its own particle members.
    Load(R"(
      - leveldone: {Particles: {pictures: fixtures/render/shapes/disc, burst: 3}}
      - Particles:
          children:
            - Tool_Small: {Particles: {pictures: fixtures/render/shapes/disc, burst: 3, duration: 1}})");
    page = Node::Create("page")->Add<NotingPage>();
  }
  ~PageManagerTest() override { BasePageManager::DestroyCached(); }

  /// Empty for silence.
  std::string Praise(void (GamePageManager::*play)()) {
    // Silenced first, or a praise still playing from the previous call would be taken for a new
    // one.
    page->StopSound();
    (*page.*play)();
    return page->SoundAudio()->IsPlaying() ? page->SoundAudio()->clip.Name() : "";
  }

  Ref<NotingPage> page;
};

TEST_F(PageManagerTest, StartsOnlyWhenTheOverlayHasGone) {
  // Without a target the overlay does not leave by itself, and the test never removes it, so the
  // page has to do so after Init.
  Loading::Create("");
  RunFrames(2);
  EXPECT_THAT(page->notes, ElementsAre("init"));
  RunSeconds(0.3f);
  EXPECT_THAT(page->notes, ElementsAre("init", "start"));
}

TEST_F(PageManagerTest, PreloadsEveryKindAndCountsFailures) {
  const char* list = R"(
    - {path: fixtures/render/shapes/flag.png, pivot: [1, 0]}
    - {path: fixtures/ui/shapes, folder: Resources, type: Sprites}
    - {path: fixtures/render/shapes/disc, folder: Resources, type: Texture2D, cache: true}
    - {path: no/sheet, folder: Resources, type: Sprites}
    - no/file.png)";
  // Filled before the page's first frame, so that the preloading sees the whole list.
  Read(Data::Parse(list, "test.yaml"), page->preLoadTextures);
  RunFrames(3);
  EXPECT_THAT(page->notes, IsEmpty());
  RunSeconds(0.2f);
  EXPECT_THAT(page->notes, ElementsAre("init", "start"));
  // The two failed entries are logged but still count as done; otherwise Init would wait for them
  // forever.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no/sheet"), HasSubstr("no/file.png")));
  EXPECT_TRUE(page->loadedSprite.at("fixtures/ui/shapes/disc"));
  const Picture flag = page->loadedSprite.at("fixtures/render/shapes/flag.png");
  // The pivot [1, 0] puts the origin at the lower right corner, so the unit square spans x from -1
  // to 0 and y from 0 to 1.
  EXPECT_EQ(flag.Bounds(), (Rect{{-1, 0}, {0, 1}}));

  LoadScene("TwoBoxes");
  RunFrames();
  EXPECT_FALSE(GamePageManager::gamePageInstance);
  EXPECT_THAT(BasePageManager::loadedSprite, IsEmpty());
  // Of all the entries only the one marked cache: true outlives the page.
  EXPECT_THAT(BasePageManager::cachedTexture2D, ElementsAre(Key("fixtures/render/shapes/disc")));
}

TEST_F(PageManagerTest, PraisesEveryThirdTimeAndNeverTwiceAlike) {
  page->SetSounds({"fixtures/audio/beep", "fixtures/audio/hum"});
  std::string last;
  for (int call = 0; call < 30; ++call) {
    const std::string praise = Praise(&GamePageManager::PlayRandomSound);
    // Calls 0, 3, 6 and so on give a praise, ten in all.
    EXPECT_EQ(praise.empty(), call % 3 != 0) << call;
    // The exchange stores the new praise and yields the one before it. With two sounds they must
    // therefore alternate; the first is compared with an empty name.
    if (!praise.empty()) EXPECT_NE(praise, std::exchange(last, praise));
  }
}

TEST_F(PageManagerTest, ASinglePraiseRepeatsAndNoneIsSilent) {
  page->SetSounds({"fixtures/audio/beep"});
  EXPECT_EQ(Praise(&GamePageManager::PlayRandomSoundImmediately), "beep");
  EXPECT_EQ(Praise(&GamePageManager::PlayRandomSoundImmediately), "beep");
  page->SetSounds({});
  EXPECT_EQ(Praise(&GamePageManager::PlayRandomSoundImmediately), "");
}

TEST_F(PageManagerTest, ACopyOfTheSmallEffectPlaysAndGoes) {
  page->PlayQuanpingsmallParticleAt(Vec3(1, 2, 0), true);
  RunFrames(2);
  // The copy is the newest Particles, found last; the original must stay still.
  const auto copy = FindComponents<Particles>().back();
  EXPECT_EQ(copy->GetNode()->Position(), Vec3(1, 2, 0));
  EXPECT_EQ(copy->Count(), 3);
  EXPECT_FALSE(page->quanpingsmallParticle->IsPlaying());
  RunSeconds(1);
  EXPECT_FALSE(copy);
}

TEST_F(PageManagerTest, CompletingALevelSavesCelebratesAndLeavesForTheMap) {
  GamePageManager::gamePageInstance->SetLevelComplete();
  EXPECT_EQ(Preferences::GetInt("UnlockRoleIndex"), 3);
  EXPECT_EQ(Preferences::GetInt("lv_complete_count"), 1);
  EXPECT_TRUE(page->levelfinishParticle->IsPlaying());
  // The screen is blocked at once while the celebration runs, and the overlay for the map appears
  // only between 1.9 and 2.1 s.
  RunSeconds(1.9f);
  EXPECT_TRUE(UiNodeAt({0, 0}));
  EXPECT_FALSE(Loading::current);
  RunSeconds(0.2f);
  EXPECT_EQ(Loading::current->nextScene, "MapPage");
}

}  // namespace
