#pragma once

#include "levels/level1/game_view_controller.h"

namespace Level1 {

/// The child holds the pin until the dough is flat and the roller until it is printed, then taps four
/// cutters.
class Rolling : public Step {
 public:
  Routine MakeRollDoughs();

  // The rolling pin.
  void OnDownrolltool2();
  void OnUprolltool2();
  /// The dough is flat: the roller takes the pin's place.
  Routine Finishrolltool2one();

  // The patterned roller.
  void OnDownrolltool3();
  void OnUprolltool3();
  void Finishrolltool3();

  /// The cutter of that name has been tapped.
  Routine OnDowndoughs2_4_2_patterns(std::string name);

 private:
  Routine Roll();
  Routine TurnSheet();
  Routine BringCutters();
  Routine OfferCutters();
  Routine ShowOff();

  void OfferRoller();
  void CountCut();
  Routine LiftRing(int cutter);
  void HopRings(int first, int second);

  int OnDowndoughs2_4_2_patternsIndex2 = 0;  ///< Cutters tapped so far.
  int OnDowndoughs2_4_2_patternsIndex = 0;   ///< The cutter tapped last, 1 to 4.
};

}  // namespace Level1
