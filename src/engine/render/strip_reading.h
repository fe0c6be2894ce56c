#pragma once

#include "engine/render/texture.h"

/// Reads a texture back from OpenGL a strip of rows at a time, so that no one frame waits for all of it.
class StripReading {
 public:
  /// Of a texture that OpenGL holds.
  StripReading(TexturePtr texture, int strips);

  bool IsDone() const { return nextRow_ >= pixels_.height; }
  void ReadNext();
  /// Once done: what was read, with colour multiplied by alpha.
  Pixels Take() { return std::move(pixels_); }

 private:
  TexturePtr texture_;
  int rowsPerStrip_;
  int nextRow_ = 0;
  Pixels pixels_;
};
