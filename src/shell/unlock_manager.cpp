/*
 * Keeps the player's progress as integers in the preferences store, with one shared instance as
 * the way in. The level reached, the completion count and the rating flag are read from the store
 * on every call, while `currentLv` also lives in memory, so Init must load it before it is used
 * and SaveCurrentlv must follow a change that should last.
 */
#include "shell/unlock_manager.h"

#include "engine/storage/preferences.h"
#include "level_framework/cross_level_state.h"

namespace {

constexpr std::string_view kCurrentLevel = "CurrentLv";
constexpr std::string_view kLevelReached = "UnlockRoleIndex";
constexpr std::string_view kCompletedCount = "lv_complete_count";
constexpr std::string_view kHasRated = "rate_us";

void Store(std::string_view key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}

}  // namespace

UnlockManager& UnlockManager::Instance() {
  static UnlockManager instance;
  return instance;
}

void UnlockManager::Init() { currentLv = Preferences::GetInt(kCurrentLevel, 1); }
void UnlockManager::SaveCurrentlv() { Store(kCurrentLevel, currentLv); }

int UnlockManager::GetUnlockRoleIndex() const { return Preferences::GetInt(kLevelReached); }

void UnlockManager::SetUnlockRoleIndex(int value) {
  if (value > GetUnlockRoleIndex()) Store(kLevelReached, value);
}

// The write of the level reached is saved together with the one inside SaveCurrentlv. That call
// has to precede the assignment: after a choice of level 7, the store keeps 7 while memory goes
// back to 1.
void UnlockManager::ResetUnlockRoleIndex() {
  Preferences::SetInt(kLevelReached, 1);
  SaveCurrentlv();
  currentLv = 1;
}

// The level reached is not among the kept keys, so ResetUnlockRoleIndex runs last to write it
// again as 1.
void UnlockManager::ResetAllProgress() {
  Preferences::DeleteAllExcept(
      {"audio", kHasRated, "GameFrist", kCompletedCount, "myplaytime", "play_lv_times", kCurrentLevel});
  CrossLevelState::ForgetProgress();
  ResetUnlockRoleIndex();
}

bool UnlockManager::GetRateused() const { return Preferences::GetInt(kHasRated) == 1; }
void UnlockManager::SaveRateused() { Store(kHasRated, 1); }

int UnlockManager::GetLvCompleteCount() const { return Preferences::GetInt(kCompletedCount); }
void UnlockManager::SaveLvCompleteCount() { Store(kCompletedCount, GetLvCompleteCount() + 1); }
void UnlockManager::ResetLvCompleteCount() { Store(kCompletedCount, 0); }
