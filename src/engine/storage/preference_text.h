#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <variant>

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// One entry a line, such as `int "audio" "1"`, and a last line `end`, by which a cut file is known.
std::string FormatPreferences(const PreferenceMap& values);

/// None unless all of `text` is sound.
std::optional<PreferenceMap> ParsePreferences(std::istream& text);

/// The value alone, as the file has it.
std::string FormatPreferenceValue(const PreferenceValue& value);
