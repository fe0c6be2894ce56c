#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The standard alphabet, padded with "=", on one line.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);
/// None for text that is not of that form.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);
