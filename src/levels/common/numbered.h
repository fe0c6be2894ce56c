#pragma once

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <string_view>

/// The name of the n-th of a row of nodes that share a prefix: "colorplatered" and 2 give "colorplatered2".
inline std::string Numbered(std::string_view prefix, int n) { return fmt::format("{}{}", prefix, n); }

/// The n of such a name, if it is one of 1 to `last`; 0 for any other name.
inline int NumberOf(std::string_view prefix, std::string_view name, int last) {
  if (!name.starts_with(prefix)) return 0;
  name.remove_prefix(prefix.size());
  int n = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
  return error == std::errc{} && end == name.data() + name.size() && n >= 1 && n <= last ? n : 0;
}
