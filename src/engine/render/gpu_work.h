#pragma once

#include <span>

#include "engine/render/draw_state.h"

/// What the driver was asked to do, counted because in software it costs the same on any machine.
struct GpuWork {
  std::size_t bytesReadBack = 0;
  double pixelsFilled = 0;  ///< Drawn or cleared, clear ones included.

  GpuWork& operator+=(const GpuWork& other) {
    bytesReadBack += other.bytesReadBack;
    pixelsFilled += other.pixelsFilled;
    return *this;
  }
};

/// How many pixels of `area` the triangles cover, where a position lands on `position * scale + offset`.
double PixelsCovered(std::span<const Vertex> triangles, Vec2 scale, Vec2 offset, const Rect& area);
