#pragma once

#include "levels/common/decoration_pages.h"

namespace Level2 {

class GameViewController;

/// The child picks a bottle, a unicorn for the lid and the sprinkles inside. A scene may offer other pages
/// too: a plate, a stand, a glaze, a topper, candy colours, a wrapper and a juice.
class Decorating : public DecorationPages {
 public:
  /// Pictures of one slot that fade in over the treat, each in front of the one before.
  struct Layer;

  static constexpr Options kOptions{
      .voices = {"dec6", "dec4", "dec5"}, .praiseDelay = 0.1f, .callsPerPraise = 2};

  Decorating();

  int onchangestandIndex = 0;  ///< The last plate or stand.
  int plateIndex = 0;
  float onchangecolorz = 0;  ///< How near the newest glaze lies.
  int onchangecolorIndex = 0;
  int onchangebrushIndex = 0;   ///< The last topper.
  float onchangeSprinklez = 0;  ///< How near the newest sprinkles lie.
  int onchangecolor1Index = 0;  ///< The candy colour; 0 is none.
  int onchangecolor2Index = 0;  ///< The last wrapper, and 1 after none.
  int onchangejuiceIndex = 0;

  void StartDec();

  // The pages, by the name of their icon group. Each takes the icon tapped.
  Routine OnChangePlate(NodeRef icon);
  Routine OnChangeOthers(NodeRef icon);
  Routine OnChangeUnicorn(NodeRef icon);
  Routine OnChangeBottle(NodeRef icon);
  Routine OnChangeColor(NodeRef icon);
  Routine OnChangeSprinkle(NodeRef icon);
  Routine OnChangeTopper(NodeRef icon);
  Routine OnChangeColor1(NodeRef icon);
  Routine OnChangeWrapper(NodeRef icon);
  Routine OnChangeJuice(NodeRef icon);

 private:
  Routine SpreadLayer(Layer page, int number, float depth);
  void ShowIconFrame(int frame);

  Ref<GameViewController> Level() const;
};

}  // namespace Level2
