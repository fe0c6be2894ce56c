#pragma once

#include <span>

#include "engine/render/draw_state.h"
#include "engine/render/gpu_work.h"

/// The calls into OpenGL that everything else in this folder draws through.
class Gpu {
 public:
  /// Opens a headless window if none is open.
  static Gpu& Get();

  /// From now on draws into the window's letterbox, which `view` fills.
  void TargetWindow(const Rect& view);
  /// From now on draws into `texture`, which `view` fills. It starts clear.
  void TargetTexture(Texture& texture, const Rect& view);
  void Clear(Color color);
  void Draw(const DrawState& state, std::span<const Vertex> triangles);

  /// With its mipmaps, if they are given: each level half the size of the one before, down to one pixel.
  void Upload(Texture& texture, const Pixels& premultiplied, std::span<const Pixels> mipmaps = {});
  /// Of colour multiplied by alpha, as wide as the texture: its rows from `firstRow`, the top one first. The
  /// first rows set its room aside.
  void UploadRows(Texture& texture, const Pixels& rows, int firstRow);
  /// Of an uploaded texture: each level half the size of the one before, down to one pixel.
  void AddMipmaps(Texture& texture, std::span<const Pixels> levels);
  /// Of a texture that has been uploaded: its rows from `firstRow`, the top one first, or all of them.
  Pixels ReadPremultiplied(const Texture& texture, int firstRow = 0, int rows = -1);
  static void Free(Texture& texture);

  /// What it has been asked to do since the last call.
  GpuWork TakeWork() { return std::exchange(work_, {}); }

 private:
  Gpu();
  ~Gpu();

  /// Hands a texture to OpenGL, if it has not been.
  void Prepare(Texture& texture);
  void SetView(const Rect& view, const Rect& viewport, bool topRowFirst);
  void Bind(int unit, Texture& texture, Sampling sampling);
  /// How a texture drawn with `sampling` can be sampled now, its mipmaps added first where they are needed.
  Sampling ReadyToSample(Texture& texture, Sampling sampling);
  void MakeMipmaps(Texture& texture);
  void Scissor(const Rect& area);
  /// Of a rectangle in the view: the whole pixels of the viewport that it covers.
  Rect PixelsOf(const Rect& area) const;

  Rect view_;
  Rect viewport_;
  glm::vec4 projection_{0};
  bool isTargetingWindow_ = false;
  Texture* target_ = nullptr;  // Of a texture being drawn into.
  GpuWork work_;
};
