#pragma once

#include "levels/level2/game_view_controller.h"

namespace Level2 {

/// A bee drops honey into a little stove. The child melts it, pours it into the cup, shakes the cup, freezes
/// it in a box of snow, and cracks the cup away from the frozen honey with a hammer.
class BeeStove : public Step {
 public:
  Routine MakeBeeStove();

  /// The pot has reached the cup, and pours.
  Routine Movebeestove2(NodeRef pot, NodeRef cup);

  // Holding the cup shakes it; the end of its own shake tween ends the shaking.
  void OnDowncup2();
  void OnUpcup2();
  void Finishcup2();
  // Taps on the arrows, for a scene that shakes the cup by tapping instead. Each tap ends the shaking.
  void OnDowncup2_arrows1();
  void OnDowncup2_arrows2();

  /// The hammer has reached the cup, and strikes.
  Routine Movehammer(NodeRef hammer, NodeRef cup);

 private:
  struct ShakeArrow;

  Routine FeedStove();
  Routine DropHoney();
  Routine Melt();
  Routine SwitchOn();
  Routine SwitchOff();
  Routine FillCup();
  Routine LiftPot();
  Routine TakeFunnelOff();
  Routine LiftFunnel();
  Routine ShakeCup();
  void TipCup();
  Routine PackInSnow();
  Routine DropIntoSnow();
  Routine AddIce();
  Routine TipIce();
  Routine Freeze();
  Routine LiftOut();
  void Land();
  Routine CrackCup();
  void ShowBlow(int hit);
  Routine ShowOff();

  void TapArrow(const ShakeArrow& arrow, int& taps);
  std::vector<NodeRef> HoneyDrops() const;

  int OnDowncup2_arrows1Index = 0;  ///< Taps on the first arrow.
  int OnDowncup2_arrows2Index = 0;  ///< Taps on the second arrow.
  int MovehammerIndex = 0;          ///< Blows so far.
};

}  // namespace Level2
