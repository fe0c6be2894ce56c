#pragma once

#include "levels/common/decoration_pages.h"

namespace Level1 {

class GameViewController;

/// The child picks the doughnut's colour, a plate, and a unicorn to take the place of its horn.
class Decorating : public DecorationPages {
 public:
  static constexpr Options kOptions{.voices = {"dec2", "dec1", "dec3"}, .arrivalTurnsToFirstPage = true};

  Decorating() : DecorationPages("lv1dec", kOptions) {}

  /// The doughnut as it slides in, before any pick, for the end of the making.
  void Foresee();
  void StartDec();

  Routine OnChangeColor(NodeRef icon);
  Routine OnChangePlate(NodeRef icon);
  void OnChangeUnicorn(NodeRef icon);

  // For a scene with trails of glitter: each puts one away when its path has ended.
  Routine PauseGillterp() { return ParkGlitter("eatgillter_p", 0.1f); }
  Routine PauseGillterp2() { return ParkGlitter("eatgillter2_p", 0.4f); }

 private:
  Routine PourGlaze(int color);
  Routine SwapPlate(int plate);
  Routine SlideOldPlateOut();
  void PutUnicornOn(int unicorn);
  void OnUnicornPlaced(int unicorn);
  Routine ParkGlitter(std::string name, float delay);

  Ref<GameViewController> Level() const;
};

}  // namespace Level1
