/*
 * Reads a play script into a flat list of lines, each split into words and marked with its place.
 * `AppendLines` and `Include` call each other, so an included file's lines land where its
 * `include` stood. The other functions check the words of one line, and faults are thrown as a
 * `PlayFailure`.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr int kMaxIncludeDepth = 16;

Words SplitWords(const std::string& line) {
  std::istringstream stream(line);
  Words words;
  // `#` is looked for only where a word would start, so `a#b` stays one word.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
    words.push_back(word);
  return words;
}

void AppendLines(const fs::path& file, int depth, std::vector<ScriptLine>& lines);

void Include(const ScriptLine& line, const fs::path& folder, int depth, std::vector<ScriptLine>& lines) {
  if (line.words.size() != 2) throw PlayFailure(line.place + ": write it as: include FILE");
  if (depth == kMaxIncludeDepth) throw PlayFailure(line.place + ": the includes go round in a circle");
  // A relative name is taken from the folder of the including file, not from the working folder.
  const fs::path file = (folder / line.words[1]).lexically_normal();
  if (!fs::is_regular_file(file)) throw PlayFailure(fmt::format("{}: no file {}", line.place, file.string()));
  AppendLines(file, depth + 1, lines);
}

void AppendLines(const fs::path& file, int depth, std::vector<ScriptLine>& lines) {
  std::ifstream stream(file);
  if (!stream) throw PlayFailure("cannot read " + file.string());
  std::string text;
  for (int number = 1; std::getline(stream, text); ++number) {
    const ScriptLine line{fmt::format("{}:{}", file.string(), number), SplitWords(text)};
    if (line.words.empty()) continue;
    line.words[0] == "include" ? Include(line, file.parent_path(), depth, lines) : lines.push_back(line);
  }
}

}  // namespace

std::vector<ScriptLine> ReadScript(const fs::path& file) {
  std::vector<ScriptLine> lines;
  AppendLines(file, 0, lines);
  return lines;
}

float ParseNumber(std::string_view word) {
  float number = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  // `from_chars` stops early at "1.5s" without an error and accepts "inf", hence the other two
  // checks.
  if (error != std::errc() || stop != end || !std::isfinite(number)) {
    throw PlayFailure(fmt::format("\"{}\" is not a number", word));
  }
  return number;
}

bool FitsUsage(const Words& words, std::string_view usage) {
  if (words[0] != usage.substr(0, usage.find(' '))) return false;
  // "drag T T [SECONDS]" has three spaces and one bracket, so at most 4 words and at least 3.
  const size_t most = std::ranges::count(usage, ' ') + 1;
  const size_t fewest = most - std::ranges::count(usage, '[');
  if (words.size() < fewest || words.size() > most) throw PlayFailure(fmt::format("write it as: {}", usage));
  return true;
}
