/*
 * Converts by the usual hexagon formula; `rgb2hsv` only reorders the other's result and scales the
 * value to 1.
 */
#include "popups/decorate/color_conversion.h"

#include <algorithm>

std::array<float, 3> RGBConvertToHSV(Rgba color) {
  const float r = color.r, g = color.g, b = color.b;
  const float max = std::max({r, g, b}), chroma = max - std::min({r, g, b});
  // Also covers black, so neither division below can be by zero.
  if (chroma == 0) return {0, max, 0};
  // For {255, 0, 128} red is the maximum: -128 / 255 is about -0.5, which wraps to 5.5 sixths, or
  // 330 degrees.
  const float sixths = b == max ? (r - g) / chroma + 4 : g == max ? (b - r) / chroma + 2 : (g - b) / chroma;
  return {60 * (sixths < 0 ? sixths + 6 : sixths), max, chroma / max};
}

std::array<float, 3> rgb2hsv(Rgba color) {
  const auto [hue, value, saturation] = RGBConvertToHSV(color);
  return {hue, saturation, value / 255};
}
