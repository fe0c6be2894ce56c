#pragma once

#include "engine/render/strip_reading.h"

/// Hands a texture to OpenGL a strip of rows at a time, so that no one frame waits for all of it. OpenGL sets
/// its room aside once, with the first strip; it may be drawn only once every row is in.
class StripUpload {
 public:
  StripUpload(int width, int height);

  /// Of colour multiplied by alpha, as wide as the texture.
  void Add(const Strip& strip);
  bool IsDone() const { return rowsIn_ >= pixels_.height; }

  const TexturePtr& Uploaded() const { return texture_; }
  /// The rows handed over, each where it belongs.
  const Pixels& Copy() const { return pixels_; }

 private:
  TexturePtr texture_;
  Pixels pixels_;
  int rowsIn_ = 0;
};
