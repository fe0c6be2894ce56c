#pragma once

#include <string>

#include "levels/common/decoration_pages.h"

namespace Level3 {

class GameViewController;

/// The child fills the candy mascara with a colour, and picks its brush and its horn. A scene may offer other
/// pages too: two kinds of stickers, a stand, a second brush page, a topper and sprinkles.
class Decorating : public DecorationPages {
 public:
  /// Stickers that pile up in an area, where the child may drag them about.
  struct Stickers;

  static constexpr Options kOptions{.voices = {"dec7", "dec9", "dec8"},
                                    .praiseDelay = 0.1f,
                                    .beforeKeepsCount = true,
                                    .barOpensWithSlide = true};

  Decorating();

  std::string othersPrefabs;   ///< The sticker's template; "Sticker" unless the scene names another.
  int onchangestandIndex = 0;  ///< The last stand.
  float onchangecolorz = 0;    ///< How near the newest colour lies.
  int onchangebrushIndex = 0;  ///< The last topper.
  int onchangesprinkleIndex = 0;

  void StartDec();

  // The pages, by the name of their icon group. Each takes the icon tapped.
  void OnChangeFruit(NodeRef icon);
  void OnChangeFruit2(NodeRef icon);
  Routine OnChangeStand(NodeRef icon);
  Routine OnChangeBrush(NodeRef icon);
  Routine OnChangeHorn(NodeRef icon);
  Routine OnChangeColor1(NodeRef icon);
  Routine OnChangeColor(NodeRef icon);
  Routine OnChangeOthers(NodeRef icon);
  Routine OnChangeSprinkle(NodeRef icon);

 private:
  void AddSticker(Stickers page, NodeRef icon);

  Ref<GameViewController> Level() const;
};

}  // namespace Level3
