#pragma once

#include "levels/common/decoration_pages.h"

namespace Level5 {

/// The child picks the slush's cup, its flavour and its straw. Each pick is kept at once for the makeup
/// table, and the last Next serves the drink.
class Decorating : public DecorationPages {
 public:
  static constexpr Options kOptions{.voices = {"dec11", "dec10", "dec12"},
                                    .praiseDelay = 0.1f,
                                    .beforeKeepsCount = true,
                                    .barOpensWithSlide = true,
                                    .ending = Ending::EatAgain};

  Decorating() : DecorationPages("lv5dec", kOptions) {}

  int onchangebrushIndex = 0;  ///< The last cup or straw.
  int onchangecolorIndex = 0;

  void StartDec();

  // The pages, by the name of their icon group. Each takes the icon tapped.
  void OnChangeCup(NodeRef t);
  Routine OnChangeColor(NodeRef t);
  void OnChangeStraw(NodeRef t);

 private:
  void CupLanded(int cup);
  Routine StrawIn(int straw);

  NodeRef Displays(const char* slot) const;
};

}  // namespace Level5
