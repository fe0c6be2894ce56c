#include "engine/storage/preference_text.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <tuple>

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

/// Reads a file's text entry by entry, counting lines. A quoted text may hold line breaks of its own.
class Cursor {
 public:
  explicit Cursor(std::string text) : text_(std::move(text)) {}

  bool AtEnd() const { return at_ == text_.size(); }
  int Line() const { return line_; }

  struct Mark {
    size_t at;
    int line;
  };
  Mark Here() const { return {at_, line_}; }
  void GoBack(Mark mark) { std::tie(at_, line_) = std::tie(mark.at, mark.line); }

  /// Skips blanks and empty lines.
  void SkipEmptyLines() {
    while (!AtEnd() && (IsBlank(Peek()) || Peek() == '\n')) Take();
  }

  /// Leaves the cursor at the start of the next line.
  void SkipLine() {
    while (!AtEnd() && Take() != '\n') {
    }
  }

  std::string Word() {
    std::string word;
    while (!AtEnd() && !IsBlank(Peek()) && Peek() != '\n' && Peek() != '"') word += Take();
    return word;
  }

  /// A text between double quotes, with `\` before a quote or a backslash; none if it is not closed.
  std::optional<std::string> Quoted() {
    SkipBlanks();
    if (AtEnd() || Peek() != '"') return std::nullopt;
    Take();
    std::string quoted;
    while (!AtEnd()) {
      const char c = Take();
      if (c == '"') return quoted;
      if (c == '\\' && !AtEnd()) {
        quoted += Take();
      } else {
        quoted += c;
      }
    }
    return std::nullopt;
  }

  /// Takes the end of the line, or holds at the end of the text; false if anything else is left on it.
  bool LineEnds() {
    SkipBlanks();
    if (AtEnd()) return true;
    if (Peek() != '\n') return false;
    Take();
    return true;
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
  char Peek() const { return text_[at_]; }
  char Take() {
    const char c = text_[at_++];
    if (c == '\n') ++line_;
    return c;
  }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek())) Take();
  }

  std::string text_;
  size_t at_ = 0;
  int line_ = 1;
};

struct Entry {
  std::string key;
  PreferenceValue value;
};

/// The entry that starts at the cursor, if it is whole.
std::optional<Entry> ReadEntry(Cursor& cursor, const std::string& type) {
  auto key = cursor.Quoted();
  auto valueText = key ? cursor.Quoted() : std::nullopt;
  if (!valueText || !cursor.LineEnds()) return std::nullopt;
  auto value = ParseValue(type, *valueText);
  if (!value) return std::nullopt;
  return Entry{std::move(*key), std::move(*value)};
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

SalvagedPreferences SalvagePreferences(std::istream& text) {
  SalvagedPreferences salvaged;
  Cursor cursor(std::string(std::istreambuf_iterator<char>(text), {}));
  for (cursor.SkipEmptyLines(); !cursor.AtEnd(); cursor.SkipEmptyLines()) {
    const Cursor::Mark start = cursor.Here();
    const std::string type = cursor.Word();
    if (type == kLastWord && !salvaged.hasEnd && cursor.LineEnds()) {
      salvaged.hasEnd = true;
      continue;
    }
    // Nothing may follow the last line.
    auto entry = salvaged.hasEnd ? std::nullopt : ReadEntry(cursor, type);
    if (entry) {
      salvaged.values[std::move(entry->key)] = std::move(entry->value);
    } else {
      // A broken quote may have run on into the next lines, which are read again for themselves.
      salvaged.droppedLines.push_back(start.line);
      cursor.GoBack(start);
      cursor.SkipLine();
    }
  }
  return salvaged;
}

std::optional<PreferenceMap> ParsePreferences(std::istream& text) {
  SalvagedPreferences salvaged = SalvagePreferences(text);
  if (!salvaged.IsWhole()) return std::nullopt;
  return std::move(salvaged.values);
}
