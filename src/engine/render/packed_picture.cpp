/*
 * Converts between raw RGBA pixels and a file made of a 12-byte header and one Zstandard frame.
 * `Pack` writes both, `SizeOf` reads the header alone, and `Unpack` starts from `SizeOf` before it
 * touches the frame. Bad input makes `Pack` throw, while the two readers report it in their
 * result.
 */
#include "engine/render/packed_picture.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace PackedPicture {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'R', 'G', 'B', 'Z'};
constexpr std::size_t kHeaderBytes = kMagic.size() + 8;
// Decodes as fast as the quickest levels; higher ones take much longer to bake for little.
constexpr int kLevel = 9;

// Lowest byte first on any machine: 258 is stored as 2, 1, 0, 0. `WordAt` undoes this.
void PutWord(std::vector<std::uint8_t>& bytes, std::uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(word >> shift));
}

std::uint32_t WordAt(std::span<const std::uint8_t> bytes) {
  std::uint32_t word = 0;
  for (int i = 3; i >= 0; --i) word = word << 8 | bytes[i];
  return word;
}

// Widened before multiplying, so that a large picture does not overflow an `int`.
std::size_t BytesOf(Size size) { return std::size_t(size.width) * size.height * 4; }

}  // namespace

std::vector<std::uint8_t> Pack(Size size, std::span<const std::uint8_t> rgba) {
  if (rgba.size() != BytesOf(size)) throw std::invalid_argument("The pixels do not fill the picture");
  std::vector<std::uint8_t> file(kMagic.begin(), kMagic.end());
  PutWord(file, size.width);
  PutWord(file, size.height);
  // Room for the worst case, cut back below to what was really written.
  file.resize(kHeaderBytes + ZSTD_compressBound(rgba.size()));
  const std::size_t packed =
      ZSTD_compress(file.data() + kHeaderBytes, file.size() - kHeaderBytes, rgba.data(), rgba.size(), kLevel);
  if (ZSTD_isError(packed)) throw std::runtime_error(ZSTD_getErrorName(packed));
  file.resize(kHeaderBytes + packed);
  return file;
}

std::optional<Size> SizeOf(std::span<const std::uint8_t> file) {
  if (file.size() < kHeaderBytes || !std::ranges::equal(file.first(kMagic.size()), kMagic))
    return std::nullopt;
  const std::uint32_t width = WordAt(file.subspan(4)), height = WordAt(file.subspan(8));
  // Sides up to 32768 pass, which also keeps the casts to `int` in range.
  if (width > 1u << 15 || height > 1u << 15) return std::nullopt;
  return Size{int(width), int(height)};
}

bool Unpack(std::span<const std::uint8_t> file, std::span<std::uint8_t> rgba) {
  const auto size = SizeOf(file);
  if (!size || BytesOf(*size) != rgba.size()) return false;
  const auto frame = file.subspan(kHeaderBytes);
  // An unknown size or a broken frame header comes back as a huge number, so it fails this
  // comparison as well.
  if (ZSTD_getFrameContentSize(frame.data(), frame.size()) != rgba.size()) return false;
  return ZSTD_decompress(rgba.data(), rgba.size(), frame.data(), frame.size()) == rgba.size();
}

}  // namespace PackedPicture
