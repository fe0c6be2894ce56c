#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The folder of baked content, found from the program's own place.
const std::filesystem::path& AssetRoot();
std::filesystem::path AssetPath(std::string_view relative);

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
