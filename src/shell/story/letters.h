#pragma once

#include <string_view>

/// The characters of a UTF-8 text.
int CountLetters(std::string_view text);
/// The bytes that its first `count` characters take.
size_t BytesOfLetters(std::string_view text, int count);
