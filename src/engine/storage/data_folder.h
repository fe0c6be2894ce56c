#pragma once

#include <filesystem>

/// Where the player's own files go: the preferences and the gallery. It may not exist yet.
/// `$XDG_DATA_HOME/treat-corner` or `~/.local/share/treat-corner`, unless another was set.
std::filesystem::path DataFolder();

/// An empty path restores the default.
void SetDataFolder(std::filesystem::path folder);
bool IsDataFolderChosen();

/// Empty when the variable is unset.
std::filesystem::path PathFromEnvironment(const char* variable);
