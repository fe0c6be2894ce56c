#pragma once

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

/// The name of the n-th of a row of nodes that share a prefix: "colorplatered" and 2 give "colorplatered2".
inline std::string Numbered(std::string_view prefix, int n) { return fmt::format("{}{}", prefix, n); }

/// The first `count` of the row, from 1: "cutter" and 3 give "cutter1", "cutter2" and "cutter3".
inline std::vector<std::string> NumberedRow(std::string_view prefix, int count) {
  std::vector<std::string> names;
  for (int n = 1; n <= count; ++n) names.push_back(Numbered(prefix, n));
  return names;
}

/// The n of such a name, if it is one of 1 to `last`; 0 for any other name.
inline int NumberOf(std::string_view prefix, std::string_view name, int last) {
  if (!name.starts_with(prefix)) return 0;
  name.remove_prefix(prefix.size());
  int n = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
  return error == std::errc{} && end == name.data() + name.size() && n >= 1 && n <= last ? n : 0;
}
