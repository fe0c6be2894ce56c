#include "engine/storage/preference_text.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <iomanip>
#include <sstream>

namespace {

constexpr std::array kTypeNames = {"int", "float", "string"};  // In the order of `PreferenceValue`.
constexpr std::string_view kLastWord = "end";

template <class Number>
std::optional<PreferenceValue> ParseNumber(const std::string& text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<PreferenceValue> ParseValue(std::string_view type, const std::string& text) {
  if (type == "int") return ParseNumber<int>(text);
  if (type == "float") return ParseNumber<float>(text);
  if (type == "string") return text;
  return std::nullopt;
}

}  // namespace

std::string FormatPreferenceValue(const PreferenceValue& value) {
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

std::string FormatPreferences(const PreferenceMap& values) {
  std::ostringstream text;
  for (const auto& [key, value] : values) {
    text << kTypeNames[value.index()] << ' ' << std::quoted(key) << ' '
         << std::quoted(FormatPreferenceValue(value)) << '\n';
  }
  text << kLastWord << '\n';
  return text.str();
}

std::optional<PreferenceMap> ParsePreferences(std::istream& text) {
  PreferenceMap values;
  std::string type, key, valueText;
  while (text >> type && type != kLastWord) {
    if (!(text >> std::quoted(key) >> std::quoted(valueText))) return std::nullopt;
    auto value = ParseValue(type, valueText);
    if (!value) return std::nullopt;
    values[key] = std::move(*value);
  }
  if (type != kLastWord || text >> type) return std::nullopt;
  return values;
}
