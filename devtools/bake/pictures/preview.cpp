/*
 * Draws pictures side by side on one page and writes it as a PNG. Each picture becomes a cell with
 * its raster, label and zoom, made in parallel. LayOut then places the cells and finds the height
 * that the page needs, after which they are drawn one by one with a single pen.
 */
#include "bake/pictures/preview.h"

#include <fmt/core.h>

#include <cmath>

#include "bake/parallel.h"
#include "bake/pictures/raster.h"

namespace {

constexpr double kPageWidth = 1600;
constexpr double kLargestSide = 540;
constexpr double kGap = 14;
constexpr double kLabelHeight = 20;
constexpr double kLetterWidth = 7.5;

struct Cell {
  // Bitmap has no default constructor, so this empty one lets the cells exist before they are
  // filled.
  Raster raster = {Bitmap(0, 0)};
  std::string label;
  double zoom = 1;
  Box box;
};

Cell MakeCell(const Picture& picture) {
  const Raster raster = Rasterise(picture);
  const double width = raster.bitmap.Width(), height = raster.bitmap.Height();
  // The inverse of the scale brings the picture back to its size in SVG units, unless that is too
  // large. At scale 2, a raster of 1200 x 600 would be zoomed by 0.5, but 540 / 1200 = 0.45 is
  // smaller, so it is shown at 540 x 270.
  const double zoom = std::min(1 / picture.scale, kLargestSide / std::max(width, height));
  return {raster,
          fmt::format("{} {:.0f}x{:.0f}", picture.id, width / picture.scale, height / picture.scale),
          zoom,
          {0, 0, width * zoom, height * zoom}};
}

/// Places the cells in rows, and returns the height of the page.
double LayOut(std::vector<Cell>& cells) {
  double x = kGap, top = kGap, bottom = kGap;
  for (Cell& cell : cells) {
    // A long label widens the cell: 20 letters claim 150 even over a picture 40 wide.
    const double width = std::max(cell.box.width, cell.label.size() * kLetterWidth) + kGap;
    if (x + width > kPageWidth) {
      x = kGap;
      // The lowest edge so far, which includes the gap, becomes the top of the new row.
      top = bottom;
    }
    // Only the cell's position is rounded, not the running x, so the errors do not add up along a
    // row.
    cell.box.x = std::round(x);
    cell.box.y = std::round(top + kLabelHeight);
    x += width;
    bottom = std::max(bottom, cell.box.y + cell.box.height + kGap);
  }
  return bottom;
}

void DrawPicture(cairo_t* pen, const Cell& cell) {
  // The plate shows how far the picture reaches where it is clear.
  cairo_set_source_rgb(pen, 0.80, 0.82, 0.88);
  cairo_rectangle(pen, cell.box.x, cell.box.y, cell.box.width, cell.box.height);
  cairo_fill(pen);
  cairo_save(pen);
  cairo_translate(pen, cell.box.x, cell.box.y);
  cairo_scale(pen, cell.zoom, cell.zoom);
  cairo_set_source_surface(pen, cell.raster.bitmap.Surface(), 0, 0);
  cairo_paint(pen);
  cairo_restore(pen);
}

void DrawMarks(cairo_t* pen, const Cell& cell) {
  cairo_set_source_rgb(pen, 0.15, 0.12, 0.25);
  cairo_set_font_size(pen, 13);
  cairo_move_to(pen, cell.box.x, cell.box.y - 6);
  cairo_show_text(pen, cell.label.c_str());
  // The pivot is in pixels of the raster, so it needs the same zoom as the picture.
  const double x = cell.box.x + cell.raster.pivotX * cell.zoom,
               y = cell.box.y + cell.raster.pivotY * cell.zoom;
  cairo_rectangle(pen, x - 4, y - 0.5, 8, 1);
  cairo_rectangle(pen, x - 0.5, y - 4, 1, 8);
  cairo_fill(pen);
}

}  // namespace

void WritePreview(const std::vector<Picture>& pictures, const std::filesystem::path& png) {
  std::vector<Cell> cells(pictures.size());
  ForEachInParallel(cells.size(), [&](size_t i) { cells[i] = MakeCell(pictures[i]); });
  Bitmap page(kPageWidth, LayOut(cells));
  const Pen pen = page.NewPen();
  cairo_set_source_rgb(pen.get(), 0.86, 0.88, 0.92);
  cairo_paint(pen.get());
  for (const Cell& cell : cells) {
    DrawPicture(pen.get(), cell);
    DrawMarks(pen.get(), cell);
  }
  page.WritePng(png);
}
