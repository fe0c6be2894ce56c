#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Comma-separated text. A field may stand in double quotes, within which two of them mean one.
class CSV {
 public:
  using Row = std::vector<std::string>;
  using Table = std::vector<Row>;

  /// Never fails, and trims nothing, not even a carriage return. One blank line between rows is dropped.
  /// None gives none.
  static std::optional<Table> Decode(std::optional<std::string_view> text);
};
