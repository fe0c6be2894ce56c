/*
 * Handles the course of a level: changing its background, replaying or leaving it, counting plays
 * in the preferences and drawing numbers without repeats.
 */
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "level_framework/base_game_view_controller.h"
#include "painting/display_sprite_frames.h"
#include "shell/game_page_manager.h"
#include "shell/loading.h"
#include "shell/unlock_manager.h"
#include "tools/tool_sounds.h"

namespace {

constexpr std::string_view kPlayCountKey = "myplaytime";

}  // namespace

void BaseGameViewController::ExChangeBG(int index, int decIndex) {
  bg->Get<DisplaySpriteFrames>()->displayIndex = index;
  // An index that no child has, such as -1, hides them all.
  for (int i = 0; i < bg->ChildCount(); ++i) bg->Child(i)->SetActive(i == decIndex);
}

void BaseGameViewController::Restart() {
  ++FnishiLvs;
  AddPlayLvTimes();
  PlayEffect("UI/button_close");
  UnlockManager::Instance().SaveLvCompleteCount();
  Loading::Create("MapPage", 1);
}

void BaseGameViewController::PlayAgain() { Loading::Create("Level1", 1.2f); }

void BaseGameViewController::OnGameDone() { GamePageManager::gamePageInstance->SetLevelComplete(); }

void BaseGameViewController::AddPlayLvTimes() {
  Preferences::SetInt(kPlayCountKey, GetPlayLvTimes() + 1);
  Preferences::Save();
}

int BaseGameViewController::GetPlayLvTimes() { return Preferences::GetInt(kPlayCountKey); }

Routine BaseGameViewController::WaitForSeconds(float seconds) { co_await Seconds(seconds); }

int BaseGameViewController::GetUnique(int min, int max, std::vector<int>& uniqueList) {
  const int drawn = std::ssize(uniqueList);
  // Compares only sizes, so listed numbers outside the range count too: for 0 to 5, four entries
  // still allow a draw and five throw.
  if (max - min <= drawn) {
    // Both say that drawing would never end.
    const char* reason =
        max - min < drawn ? "随机的次数 大于 随机范围, 存在死循环." : "存在集合造成死循环 存在死循环.";
    throw GameError(fmt::format("{} [{}, {}] {}", reason, min, max, drawn));
  }
  int number = Random().Range(min, max);
  while (std::ranges::count(uniqueList, number) > 0) number = Random().Range(min, max);
  // The draw is recorded in the caller's list, so passing the same list again is what keeps later
  // numbers different.
  return uniqueList.emplace_back(number);
}
