#pragma once

#include <string>
#include <string_view>
#include <vector>

using Words = std::vector<std::string>;

/// The pieces between separators, without the blanks around them. Empty pieces are kept.
Words Split(std::string_view text, std::string_view separator);

/// The blank-separated words.
Words WordsOf(const std::string& text);

/// Throws unless the whole word is a number from `least` to `most`.
double NumberOf(std::string_view word, double least, double most);
