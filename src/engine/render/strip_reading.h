#pragma once

#include "engine/render/texture.h"

/// Rows of an image, the top one first, from its row `firstRow`.
struct Strip {
  int firstRow = 0;
  Pixels rows;
};

/// Reads a texture back from OpenGL a strip of rows at a time, so that no one frame waits for all of it.
class StripReading {
 public:
  /// Of a texture that OpenGL holds.
  StripReading(TexturePtr texture, int strips);

  bool IsDone() const { return nextRow_ >= texture_->Height(); }
  /// The next strip, from the top down, with colour multiplied by alpha.
  Strip ReadNext();

 private:
  TexturePtr texture_;
  int rowsPerStrip_;
  int nextRow_ = 0;
};
