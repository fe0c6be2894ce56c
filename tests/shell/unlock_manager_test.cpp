/*
 * Checks that a lower role index cannot replace a higher one, even once the store is reopened, and
 * that a reset puts it back to 1.
 */
#include "shell/unlock_manager.h"

#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "support/engine_fixture.h"

namespace {

using UnlockManagerTest = EngineTest;

TEST_F(UnlockManagerTest, ProgressOnlyRisesAndAResetKeepsTheSavedChoice) {
  const TemporaryFolder folder;
  const auto restart = [&] { Preferences::Open(folder.Path() / "preferences"); };
  UnlockManager& progress = UnlockManager::Instance();
  restart();
  progress.SetUnlockRoleIndex(4);
  progress.SetUnlockRoleIndex(2);
  restart();
  EXPECT_EQ(progress.GetUnlockRoleIndex(), 4);

  UnlockManager::currentLv = 5;
  progress.ResetUnlockRoleIndex();
  EXPECT_EQ(UnlockManager::currentLv, 1);
  restart();
  progress.Init();
  EXPECT_EQ(progress.GetUnlockRoleIndex(), 1);
  // The reset changed currentLv in memory only, so Init finds 5 in the reopened file.
  EXPECT_EQ(UnlockManager::currentLv, 5);
}

}  // namespace
