/*
 * Cuts text into pieces or words and reads numbers from them, with an exception for a number that
 * is malformed or out of range.
 */
#include "bake/sounds/words.h"

#include <fmt/core.h>

#include <charconv>
#include <iterator>
#include <sstream>

namespace {

std::string Trimmed(std::string_view text) {
  constexpr char kBlanks[] = " \r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

}  // namespace

// Empty pieces are kept: "a,,b" gives three and "" gives one, so there is always a first piece.
// The separator must not be empty, or the search would never move on.
Words Split(std::string_view text, std::string_view separator) {
  Words pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
    pieces.push_back(Trimmed(text.substr(0, end)));
  }
  pieces.push_back(Trimmed(text));
  return pieces;
}

Words WordsOf(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

double NumberOf(std::string_view word, double least, double most) {
  // std::from_chars does not accept a leading plus sign, which levels such as "+3dB" have.
  if (word.starts_with('+')) word.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // Leftover text, as in "3x", is refused, and so is NaN, which fails both comparisons.
  if (error == std::errc() && end == word.end() && number >= least && number <= most) return number;
  throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
}
