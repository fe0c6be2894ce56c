#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

using Bytes = std::vector<std::uint8_t>;

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Rgba From(Color color);
  Color ToColor() const;
  bool operator==(const Rgba&) const = default;
};

/// An image in main memory, laid out as in a file: the top row first, colour not multiplied by alpha.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Rgba> data;

  Pixels() = default;
  Pixels(int width, int height, Rgba fill = {});

  /// From the bytes of a PNG or JPEG file; none if they are damaged.
  static std::optional<Pixels> Decode(std::span<const std::uint8_t> file);
  /// None if the file is missing or damaged.
  static std::optional<Pixels> Load(const std::filesystem::path& file);

  Bytes EncodePng() const;
  /// What is transparent comes out white.
  Bytes EncodeJpeg(int quality = 75) const;
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

  /// Counted from the top left. Throws if outside.
  Rgba& At(int x, int y);
  Rgba At(int x, int y) const;
  /// The part in `area`, which is measured like the screen, from the bottom left. Clear where it overhangs.
  Pixels Crop(const Rect& area) const;
  /// Half as wide and half as high, but at least one pixel.
  Pixels Halved() const;
  bool IsOpaque() const;

  /// To and from the form that OpenGL holds, with colour multiplied by alpha.
  void Premultiply();
  void Unpremultiply();
};
