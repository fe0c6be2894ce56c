/*
 * Walks a decoded table row by row and parses its number fields strictly. Parsers and row readers
 * report bad input by throwing `GameError`, which ForEachDataRow turns into a log entry, so one
 * bad row doesn't stop the rest.
 */
#include "shell/story/table_reading.h"

#include <charconv>

#include "engine/core/assets.h"
#include "engine/core/data.h"

namespace {

template <class Number>
Number Parse(std::string_view field) {
  while (field.starts_with(' ')) field.remove_prefix(1);
  while (field.ends_with(' ')) field.remove_suffix(1);
  Number number{};
  const auto [end, error] = std::from_chars(field.begin(), field.end(), number);
  // The whole field must be used up: " 12 " is 12, but "1.5" as an integer stops at the point and
  // fails. The finite check rejects "inf" and "nan", which from_chars accepts.
  if (error == std::errc() && end == field.end() && std::isfinite(number)) return number;
  throw GameError(fmt::format("\"{}\" is not a number", field));
}

}  // namespace

void Read(const Data& data, TextAsset& asset) {
  const auto text = ReadFile(AssetPath(data.Text()));
  if (!text) data.Fail("cannot read \"" + data.text + "\"");
  asset.text = *text;
}

void ForEachDataRow(std::string_view text, size_t fieldCount,
                    const std::function<void(const CSV::Row&)>& readRow) {
  CSV::Table table = *CSV::Decode(text);
  for (size_t index = 1; index < table.size(); ++index) {
    CSV::Row& row = table[index];
    // Comes before the blank check, so a line holding just a carriage return passes as blank and
    // isn't logged.
    if (row.back().ends_with('\r')) row.back().pop_back();
    if (row == CSV::Row{""}) continue;
    try {
      if (row.size() < fieldCount) throw GameError(fmt::format("it needs {} fields", fieldCount));
      readRow(row);
    } catch (const GameError& error) {
      // Counts from 1 with the header included: the first data row is row 2.
      LogError(fmt::format("Row {} of the table is skipped: {}", index + 1, error.what()));
    }
  }
}

int ParseInteger(std::string_view field) { return Parse<int>(field); }
float ParseDecimal(std::string_view field) { return Parse<float>(field); }
