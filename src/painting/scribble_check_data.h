#pragma once

#include "engine/render/texture.h"

/// The points that a painting has to cover: the middle of every cell of a grid in which a picture has ink.
struct ScribbleCheckData {
  /// The shape to cover. With none, it is the source picture of the canvas.
  TexturePtr picture;
  int canvasWidth = 0;
  int canvasHeight = 0;
  Vec2 gridSize{20};  ///< In canvas pixels.
  /// In the canvas node's own units. Empty until traced.
  std::vector<Vec2> checkPoints;

  /// Finds the points of a shape that is stretched over a canvas of this many pixels.
  void Trace(const Texture& shape, Vec2 canvasSize);
};

/// The name of a picture, or a map of `picture` and `gridSize`, both optional.
void Read(const Data& data, ScribbleCheckData& checkData);
