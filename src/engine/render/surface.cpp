/*
 * Converts between the engine's pixels and SDL surfaces, with 32-bit RGBA as the common format.
 */
#include "engine/render/surface.h"

#include <cstring>

Surface SurfaceOver(const Pixels& pixels) {
  // Nothing is copied: the pixels must outlive the surface and not be reallocated meanwhile.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data.data()), pixels.width,
                                                    pixels.height, 32, pixels.width * sizeof(Rgba),
                                                    SDL_PIXELFORMAT_RGBA32));
}

std::optional<Pixels> ToPixels(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // `reset` frees the old surface only after the conversion has read it; a failed conversion
    // leaves null, which the next check catches.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  Pixels pixels(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    // SDL may pad its rows, so the pitch can exceed the width in bytes; hence the copy row by row.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&pixels.At(0, y), row, surface->w * sizeof(Rgba));
  }
  return pixels;
}
