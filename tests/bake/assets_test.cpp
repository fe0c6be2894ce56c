/*
 * Bakes a scratch project again and again, changing sources or outputs in between, and checks what
 * the assets folder holds: current results, nothing stale, and no half-done work after a failure.
 */
#include "bake_fixture.h"

namespace fs = std::filesystem;

namespace {

using BakeAssets = BakeFixture;

TEST_F(BakeAssets, CopiesFollowTheirSourcesAndOtherFilesAreSpared) {
  WriteFile(content / "home/page.yaml", "old");
  WriteFile(root / "fixtures/demo.yaml", "demo");
  WriteFile(assets / "not-baked.txt", "");
  Bake();
  EXPECT_EQ(ReadFile(assets / "fixtures/demo.yaml"), "demo");

  WriteFile(content / "home/page.yaml", "newer");
  fs::remove(root / "fixtures/demo.yaml");
  Bake();
  EXPECT_EQ(ReadFile(assets / "home/page.yaml"), "newer");
  // The output goes with its source, while a file that no bake made stays.
  EXPECT_FALSE(fs::exists(assets / "fixtures/demo.yaml"));
  EXPECT_TRUE(fs::exists(assets / "not-baked.txt"));
}

TEST_F(BakeAssets, LostOrDamagedOutputsComeBackFromTheStore) {
  WriteFile(content / "lost.yaml", "one");
  WriteFile(content / "damaged.yaml", "two");
  Bake();
  fs::remove(assets / "lost.yaml");
  WriteFile(assets / "damaged.yaml", "t");
  // Zero means that nothing was made anew: both files came from the store.
  EXPECT_EQ(Bake(), 0);
  EXPECT_EQ(ReadFile(assets / "lost.yaml") + ReadFile(assets / "damaged.yaml"), "onetwo");
}

TEST_F(BakeAssets, AFailedBakeChangesNothingAndFailsAgain) {
  WriteFile(content / "page.yaml", "old");
  Bake();
  WriteFile(content / "page.yaml", "new");
  // The sheet fails while the changed page is fine, yet the page must not be copied either. The
  // second try shows that the failure is not taken for a finished job.
  Sheet("s", "<g id='blank'/>");
  EXPECT_THAT(Fault(), testing::HasSubstr("empty"));
  EXPECT_THAT(Fault(), testing::HasSubstr("empty"));
  EXPECT_EQ(ReadFile(assets / "page.yaml"), "old");
}

// Both folders lead to fixtures/demo.yaml in the assets, and neither may silently win.
TEST_F(BakeAssets, TwoSourcesMayNotMakeOneFile) {
  WriteFile(content / "fixtures/demo.yaml", "");
  WriteFile(root / "fixtures/demo.yaml", "");
  EXPECT_THAT(Fault(), testing::HasSubstr("fixtures/demo.yaml is defined twice"));
}

}  // namespace
