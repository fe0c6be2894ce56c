#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// Writes or replaces the file, making its folder if need be, and gives its path. Gives none when there are
/// no bytes or the write fails, which is logged.
std::optional<std::string> WritePhoto(const std::string& file, std::span<const std::uint8_t> bytes);
