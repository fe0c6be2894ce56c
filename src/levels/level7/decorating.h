#pragma once

#include "levels/common/decoration_pages.h"

namespace Level7 {

/// The child sets the six macarons on a stand, tops them and colours their shells. The colour is kept at once
/// for the makeup table's blush, and the last Next serves the macarons. The scene may add a `SauceTool`.
class Decorating : public DecorationPages {
 public:
  static constexpr Options kOptions{.voices = {"dec16", "dec14", "dec9"},
                                    .praiseDelay = 0.1f,
                                    .beforeKeepsCount = true,
                                    .barOpensWithSlide = true,
                                    .ending = Ending::EatAgain};
  /// Red, orange, yellow, green, blue and purple. Display 0 of each is its own colour; from the second colour
  /// on, all six wear the same.
  static constexpr SixSlots kShells{
      .prefix = "color", .pairs = {{{2, 3, 0}, {4, 5, 0.4f}, {6, 1, 0.8f}}}, .plainGrowth = 0.015f};

  Decorating() : DecorationPages("lv7dec", kOptions) {}

  int onchangebrushIndex = 0;       ///< The last stand or topping.
  int onchangecolorIndex = 0;       ///< The last colour; 0 after none.
  int onchangecolorIndexIndex = 0;  ///< The display of the last colour; none leaves it.

  void StartDec();

  // The pages, by the name of their icon group. Each takes the icon tapped.
  Routine OnChangeStand(NodeRef icon);
  Routine OnChangeOthers(NodeRef icon);
  Routine OnChangeColor(NodeRef icon);

  /// Asked of a name, and says nothing.
  void PanDuan(std::string name);

 private:
  void FindColorEat();
  void StandLanded(int stand);
  void HoldOldShells();
  NodeRef OldShell(int shell) const;
  void ShellGrown(int shell);
  void ShowToppings(int display);
};

}  // namespace Level7
