#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

/// Gives `file` the contents `bytes` by write, sync and rename, making its folder if need be.
/// Whatever fails, and whenever the process dies, the file holds all of the old bytes or all of the new.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes);
