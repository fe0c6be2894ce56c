#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// How the bake stores a picture: "RGBZ", its width and height, then its pixels as straight RGBA from the top
/// row, compressed with Zstandard. It reads several times faster than PNG, which matters for a picture
/// decoded on the frame that first draws it, and drawn pictures come out smaller too.
namespace PackedPicture {

inline constexpr const char* kExtension = ".rgbz";

struct Size {
  int width = 0, height = 0;
};

std::vector<std::uint8_t> Pack(Size size, std::span<const std::uint8_t> rgba);
/// None if the bytes are not a packed picture.
std::optional<Size> SizeOf(std::span<const std::uint8_t> file);
/// Into `rgba`, which has room for exactly the picture. False if the file is damaged.
bool Unpack(std::span<const std::uint8_t> file, std::span<std::uint8_t> rgba);

}  // namespace PackedPicture
