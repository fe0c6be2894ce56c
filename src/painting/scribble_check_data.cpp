/*
 * Lays a grid over the canvas, looks up the middle of each cell in the shape and keeps those with
 * enough ink. `Trace` steps by the grid size that `Read` checks, and replaces the points of an
 * earlier run.
 */
#include "painting/scribble_check_data.h"

#include "engine/core/data.h"
#include "engine/core/screen.h"

namespace {

// Faint shadows and glows need not be painted.
constexpr int kLeastInk = 96;

}  // namespace

void ScribbleCheckData::Trace(const Texture& shape, Vec2 canvasSize) {
  canvasWidth = canvasSize.x;
  canvasHeight = canvasSize.y;
  checkPoints.clear();
  const Pixels pixels = shape.ReadPixels();
  for (float y = gridSize.y / 2; y < canvasSize.y; y += gridSize.y) {
    for (float x = gridSize.x / 2; x < canvasSize.x; x += gridSize.x) {
      const Vec2 texel = Vec2(x, y) / canvasSize * shape.Size();
      if (pixels.At(texel.x, texel.y).a < kLeastInk) continue;
      // Pixels count down from the top left, points up from the middle: on a 100 by 100 canvas,
      // pixel (10, 10) becomes (-40, 40) before the division.
      checkPoints.push_back(Vec2(x - canvasSize.x / 2, canvasSize.y / 2 - y) / kPixelsPerUnit);
    }
  }
}

void Read(const Data& data, ScribbleCheckData& checkData) {
  if (!data.IsMap()) return Read(data, checkData.picture);
  data.AllowOnly({"picture", "gridSize"});
  if (const Data* picture = data.Find("picture")) Read(*picture, checkData.picture);
  if (const Data* gridSize = data.Find("gridSize")) Read(*gridSize, checkData.gridSize);
  // With a cell of 0 the loops in `Trace` would never end.
  if (std::min(checkData.gridSize.x, checkData.gridSize.y) < 1) data.Fail("a cell is at least one pixel");
}
