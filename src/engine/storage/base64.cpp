/*
 * Turns bytes into Base64 text and back by shifting them through a bit buffer, six bits to a
 * digit.
 */
#include "engine/storage/base64.h"

namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  unsigned bits = 0;
  int bitCount = 0;
  for (std::uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kDigits[bits >> (bitCount - 6) & 63];
  }
  // The single byte 0x4D gives 010011, then its last bits 01 become 010000: digits 19 and 16,
  // "TQ==" once padded.
  if (bitCount > 0) text += kDigits[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // A third "=" is left in and fails the digit lookup.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

  std::vector<std::uint8_t> bytes;
  unsigned bits = 0;
  int bitCount = 0;
  for (char digit : text) {
    const size_t value = kDigits.find(digit);
    if (value == kDigits.npos) return std::nullopt;
    bits = bits << 6 | value;
    for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes.push_back(bits >> (bitCount - 8));
  }
  // Fewer than eight leftover bits are dropped unread.
  return bytes;
}
