#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// One entry a line, such as `int "audio" "1"`, and a last line `end`, by which a cut file is known.
std::string FormatPreferences(const PreferenceMap& values);

/// What could be read of a file, and where it was damaged.
struct SalvagedPreferences {
  /// Every complete, well-formed entry.
  PreferenceMap values;
  /// The numbers, from 1, of the lines whose entries were dropped, in order.
  std::vector<int> droppedLines;
  bool hasEnd = false;

  bool IsWhole() const { return hasEnd && droppedLines.empty(); }
};

/// Keeps what is sound of `text`, entry by entry.
SalvagedPreferences SalvagePreferences(std::istream& text);

/// None unless all of `text` is sound.
std::optional<PreferenceMap> ParsePreferences(std::istream& text);

/// The value alone, as the file has it.
std::string FormatPreferenceValue(const PreferenceValue& value);
