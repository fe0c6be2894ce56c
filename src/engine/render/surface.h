#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/render/pixels.h"

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface for SDL to read from, which borrows `pixels`.
Surface SurfaceOver(const Pixels& pixels);
/// None for none.
std::optional<Pixels> ToPixels(Surface surface);
