/*
 * Counts and measures UTF-8 text by its lead bytes, without checking that it is valid.
 */
#include "shell/story/letters.h"

#include <algorithm>

namespace {

bool StartsLetter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

int CountLetters(std::string_view text) { return std::ranges::count_if(text, StartsLetter); }

size_t BytesOfLetters(std::string_view text, int count) {
  for (size_t at = 0; at < text.size(); ++at) {
    // Stops at the letter after the last one wanted: for "éa" and 1, that is byte 2.
    if (StartsLetter(text[at]) && count-- == 0) return at;
  }
  return text.size();
}
