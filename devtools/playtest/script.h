#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

/// A script that is faulty or did not hold.
struct PlayFailure : std::runtime_error {
  using runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

struct ScriptLine {
  /// "file:line".
  std::string place;
  /// Never empty.
  Words words;
};

/// The lines of a play script, without comments, with each `include` replaced by the lines of its file.
/// A word with spaces or `#` in it stands in double quotes. Throws `PlayFailure`.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);

/// Throws `PlayFailure` unless all of `word` is a finite number.
float ParseNumber(std::string_view word);

/// Whether `words` begin with the first word of a usage such as "drag T T [SECONDS]". If they do, but the
/// number of words is wrong, throws `PlayFailure`.
bool FitsUsage(const Words& words, std::string_view usage);
