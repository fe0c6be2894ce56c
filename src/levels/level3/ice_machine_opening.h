#pragma once

#include "levels/level3/game_view_controller.h"

namespace Level3 {

/// The child switches the ice machine on at its button, taps the wrapper off a chocolate bar so that the bar
/// drops onto the frosty plate, and chops it with the ice knife.
class IceMachineOpening : public Step {
 public:
  Routine MakeOpenIcemachine();

  // The knife chops for as long as it stays over the chocolate.
  void MoveIniceknife3(NodeRef knife, NodeRef chocolate);
  void MoveOuticeknife3(NodeRef knife, NodeRef /*chocolate*/) { Dropiceknife3(knife); }
  void Dropiceknife3(NodeRef knife);
  /// The chocolate is chopped.
  void Finishiceknife3();

 private:
  Routine SwitchOn();
  Routine Unwrap();
  Routine Chop();
  Routine ShowOff();

  void PressButton();
  void TearWrapper();
  void ChocolateLands();
};

}  // namespace Level3
