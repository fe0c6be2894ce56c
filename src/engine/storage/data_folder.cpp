/*
 * Picks the folder for the player's files: the chosen one, or else one below the user's data home.
 */
#include "engine/storage/data_folder.h"

#include <cstdlib>

namespace {

std::filesystem::path chosenFolder;

std::filesystem::path UserDataHome() {
  const auto dataHome = PathFromEnvironment("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute, so it falls back just as a
  // relative one does.
  return dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local/share";
}

}  // namespace

std::filesystem::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

bool IsDataFolderChosen() { return !chosenFolder.empty(); }

std::filesystem::path DataFolder() {
  return chosenFolder.empty() ? UserDataHome() / "treat-corner" : chosenFolder;
}

void SetDataFolder(std::filesystem::path folder) { chosenFolder = std::move(folder); }
