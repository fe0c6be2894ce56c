#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

/// The name of the n-th of a row of nodes that share a prefix: "colorplatered" and 2 give "colorplatered2".
inline std::string Numbered(std::string_view prefix, int n) { return fmt::format("{}{}", prefix, n); }
