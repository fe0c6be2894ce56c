#pragma once

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/render/pixels.h"

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

inline void PrintTo(Rgba pixel, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// A pixel of that colour, give or take rounding.
MATCHER_P(Shows, color, "shows " + testing::PrintToString(Rgba::From(color))) {
  const Rgba wanted = Rgba::From(color);
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                   std::abs(arg.a - wanted.a)}) <= 3;
}

/// The pixel of a screenshot at a world point.
inline Rgba PixelAt(const Pixels& shot, Vec2 point) {
  const Vec2 pixel = WorldToScreen(point);
  return shot.At(pixel.x, kScreenHeight - pixel.y);
}
