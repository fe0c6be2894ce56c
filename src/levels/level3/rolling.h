#pragma once

#include "levels/level3/game_view_controller.h"

namespace Level3 {

/// Six coloured doughs hop into the dough box; the child holds the box to knead them, taps the box once it
/// lies on its side to tip them out as strands, and holds the rolling pin to roll the strands into one
/// rainbow dough.
class Rolling : public Step {
 public:
  Routine MakeRollDough();

  // The doughs in the box are kneaded for as long as the finger is down.
  void OnDowndoughsbox();
  void OnUpdoughsbox();
  /// The doughs are kneaded.
  void Finishdoughsbox();

  // The strands are rolled together for as long as the finger is down.
  void OnDowndoughline();
  void OnUpdoughline();
  /// The strands are one dough.
  void Finishdoughline();

 private:
  Routine BringInDoughs();
  Routine Knead();
  Routine TipOut();
  Routine Roll();

  /// The tap on the box lying on its side: the doughs leave it as strands.
  void TipOutStrands();
};

}  // namespace Level3
