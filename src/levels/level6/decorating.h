#pragma once

#include "levels/common/decoration_pages.h"

namespace Level6 {

/// The child puts a cookie on each of the six drops, sprinkles them, and pours the juice beside them. Each
/// pick is kept at once for the makeup table, and the last Next serves the plate.
class Decorating : public DecorationPages {
 public:
  static constexpr Options kOptions{.voices = {"dec13", "dec14", "dec15"},
                                    .praiseDelay = 0.1f,
                                    .beforeKeepsCount = true,
                                    .barOpensWithSlide = true,
                                    .ending = Ending::EatAgain};

  /// The cookies on the drops, which pop up in pairs, in order.
  static constexpr SixSlots kCookies{
      .prefix = "cookei", .pairs = {{{1, 2, 0}, {3, 4, 0.4f}, {5, 6, 0.8f}}}, .plainGrowth = 0.012f};

  Decorating() : DecorationPages("lv6dec", kOptions) {}

  int onchangebrushIndex = 0;       ///< The last cookie or juice; the makeup table takes it for its brush.
  int onchangebrushIndexIndex = 0;  ///< The cookie's display; none leaves it.
  int onchangesprinkleIndex = 0;    ///< The last sprinkles chosen; none is 0.

  void StartDec();

  // The pages, by the name of their icon group. Each takes the icon tapped.
  Routine OnChangeCookie(NodeRef t);
  Routine OnChangeSprinkle(NodeRef t);
  void OnChangeJuice(NodeRef t);

 private:
  void JuiceLanded(int juice);
  void ShowSprinkles(int display);
  void ShowJuice(int display);
};

}  // namespace Level6
