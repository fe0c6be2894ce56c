/*
 * Draws one picture with librsvg and works out where the drawing's origin falls in the bitmap,
 * which is its pivot. Rasterise takes the picture's own box as the view, or has Surroundings
 * measure one, and Draw renders that view at the picture's scale. Both wrap the markup in an SVG
 * document through Load. Without a box the result is cropped to its ink, and the pivot moves
 * along.
 */
#include "bake/pictures/raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace {

/// Room around the measured shapes for what measuring misses: blurs and markers.
constexpr double kMargin = 64;
/// The largest texture that every graphics driver we meet can hold.
constexpr double kLargestSide = 4096;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void Check(const GError* error, const Picture& picture) {
  if (error) throw BakeError(picture.place, error->message);
}

Svg Load(const Picture& picture, const Box& view) {
  // Without a fixed aspect ratio, the view fills the viewport exactly.
  const std::string text =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                  R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                  view.x, view.y, view.width, view.height, picture.drawing);
  g_autoptr(GError) error = nullptr;
  Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
          g_object_unref);
  Check(error, picture);
  return svg;
}

/// A box on whole units that holds all the ink, and more.
Box Surroundings(const Picture& picture) {
  const RsvgRectangle viewport = {0, 0, 1, 1};
  RsvgRectangle ink;
  g_autoptr(GError) error = nullptr;
  // The view and the viewport have the same size here, so the ink comes back in SVG units.
  rsvg_handle_get_geometry_for_layer(Load(picture, {0, 0, 1, 1}).get(), nullptr, &viewport, &ink, nullptr,
                                     &error);
  Check(error, picture);
  // Rounding alone could miss the right edge: ink from 10.9 to 31.8 gives 10 + 21 = 31. The margin
  // on both sides makes up for it.
  return {std::floor(ink.x) - kMargin, std::floor(ink.y) - kMargin, std::ceil(ink.width) + 2 * kMargin,
          std::ceil(ink.height) + 2 * kMargin};
}

Bitmap Draw(const Picture& picture, const Box& view) {
  const RsvgRectangle viewport = {0, 0, view.width * picture.scale, view.height * picture.scale};
  // Tested before the bitmap is made. The margins count for a picture without a box: at scale 1,
  // its ink can measure at most 4096 - 128 = 3968 units a side.
  if (std::min(viewport.width, viewport.height) < 1 ||
      std::max(viewport.width, viewport.height) > kLargestSide) {
    throw BakeError(picture.place, fmt::format("\"{}\" would be {} x {} pixels; a side must be 1 to {}",
                                               picture.id, viewport.width, viewport.height, kLargestSide));
  }
  Bitmap bitmap(std::lround(viewport.width), std::lround(viewport.height));
  g_autoptr(GError) error = nullptr;
  rsvg_handle_render_document(Load(picture, view).get(), bitmap.NewPen().get(), &viewport, &error);
  Check(error, picture);
  return bitmap;
}

}  // namespace

Raster Rasterise(const Picture& picture) {
  const Box view = picture.box ? *picture.box : Surroundings(picture);
  // A view that starts at x = -20 puts the pivot at 40 for scale 2. Subtracting from 0 gives a
  // plain 0 where a minus sign would give -0, which would be printed as such in the index.
  const Raster whole = {Draw(picture, view), 0 - view.x * picture.scale, 0 - view.y * picture.scale};
  const std::optional<Box> ink = whole.bitmap.Ink();
  if (!ink) throw BakeError(picture.place, fmt::format("the picture \"{}\" is empty", picture.id));
  // A given box is kept at its full size, clear edges included.
  if (picture.box) return whole;
  return {whole.bitmap.Cropped(*ink), whole.pivotX - ink->x, whole.pivotY - ink->y};
}
