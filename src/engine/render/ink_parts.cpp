#include "engine/render/ink_parts.h"

namespace {

// In pixels. Smaller cells fit the ink more closely, at the cost of more corners to draw.
constexpr int kCell = 32;
// Smooth filtering reads the pixels next to the one it samples, so ink this near a cell's edge counts in the
// cell beyond.
constexpr int kReach = 2;
constexpr int kLeastSide = 128;
// Parts covering more of the picture than this save too little to be worth the corners.
constexpr float kMostInk = 0.7f;

struct Cells {
  int columns, rows;
  std::vector<bool> inked;

  bool At(int column, int row) const { return inked[row * columns + column]; }
};

Cells FindInkedCells(const Pixels& pixels) {
  Cells cells{(pixels.width + kCell - 1) / kCell, (pixels.height + kCell - 1) / kCell, {}};
  cells.inked.assign(cells.columns * cells.rows, false);
  for (int y = 0; y < pixels.height; ++y) {
    const Rgba* row = &pixels.data[y * pixels.width];
    for (int x = 0; x < pixels.width; ++x) {
      if (row[x].a == 0) continue;
      for (int cy = std::max(y - kReach, 0) / kCell; cy <= std::min(y + kReach, pixels.height - 1) / kCell;
           ++cy)
        for (int cx = std::max(x - kReach, 0) / kCell; cx <= std::min(x + kReach, pixels.width - 1) / kCell;
             ++cx)
          cells.inked[cy * cells.columns + cx] = true;
    }
  }
  return cells;
}

int OpaqueRowsFrom(const Pixels& pixels, int first, int step) {
  int rows = 0;
  for (int y = first; y >= 0 && y < pixels.height; y += step, ++rows) {
    const Rgba* row = &pixels.data[y * pixels.width];
    if (!std::all_of(row, row + pixels.width, [](Rgba pixel) { return pixel.a == 255; })) break;
  }
  return rows;
}

}  // namespace

std::vector<Rect> FindInkParts(const Pixels& pixels) {
  if (pixels.width < kLeastSide || pixels.height < kLeastSide) return {};
  const Cells cells = FindInkedCells(pixels);
  const Vec2 size(pixels.width, pixels.height);
  // Cells are not joined into larger parts: where the corner of one part lay on the side of another, the two
  // would be rasterised apart, and a pixel on the seam could be drawn twice or not at all.
  std::vector<Rect> parts;
  for (int row = 0; row < cells.rows; ++row) {
    for (int column = 0; column < cells.columns; ++column) {
      if (!cells.At(column, row)) continue;
      const Vec2 min = Vec2(column, row) * float(kCell), max = glm::min(min + float(kCell), size);
      // The picture's first row is at the top of the texture.
      parts.push_back({Vec2(min.x, size.y - max.y) / size, Vec2(max.x, size.y - min.y) / size});
    }
  }
  if (parts.size() > kMostInk * cells.columns * cells.rows) return {};
  return parts;
}

Rect FindOpaqueBand(const Pixels& pixels) {
  if (pixels.data.empty()) return {};
  const int top = OpaqueRowsFrom(pixels, 0, 1);
  if (top == pixels.height) return {{0, 0}, {1, 1}};
  const int bottom = OpaqueRowsFrom(pixels, pixels.height - 1, -1);
  // The row beside the rest is left out: filtering there reads the first row that is not opaque.
  const float height = pixels.height;
  if (top >= bottom) return top > 1 ? Rect{{0, 1 - (top - 1) / height}, {1, 1}} : Rect{};
  return bottom > 1 ? Rect{{0, 0}, {1, (bottom - 1) / height}} : Rect{};
}
