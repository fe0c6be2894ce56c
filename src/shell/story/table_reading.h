#pragma once

#include <functional>

#include "shell/story/csv.h"

struct Data;

/// The whole of a text file that travels with a scene.
struct TextAsset {
  std::string text;
};

/// A path in the assets folder. A missing file is an error.
void Read(const Data& data, TextAsset& asset);

/// Hands over each row after the header, without a carriage return at its end. A row that has too few fields,
/// or for which `readRow` throws `GameError`, is logged and skipped.
void ForEachDataRow(std::string_view text, size_t fieldCount,
                    const std::function<void(const CSV::Row&)>& readRow);

// These throw `GameError` for a field that is no such number.
int ParseInteger(std::string_view field);
float ParseDecimal(std::string_view field);
