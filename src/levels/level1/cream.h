#pragma once

#include "levels/level1/game_view_controller.h"

namespace Level1 {

/// The child dips a doughnut in cream, pipes roses on it, and picks its horn.
class Cream : public Step {
 public:
  Routine MakeAddCream();

  void OnDowndoughnuthands();
  void OnUpdoughnuthands();
  /// The dipping has run to its end.
  void Finishdoughnuthands();
  /// The last rose is piped.
  void Finishredpipingbag();
  void OnDowncolorhorns(int j);

 private:
  Routine Dip();
  Routine PutOnPlate();
  Routine Pipe();
  Routine OfferHorns();
  Routine ShowOff();

  Routine WithdrawHand();
  void OfferBag();
  /// Every frame in which the bag stays over the doughnut.
  void MoveInredpipingbag(NodeRef bag, NodeRef target);
  void MoveOutredpipingbag(NodeRef bag, NodeRef /*target*/) { Dropredpipingbag(bag); }
  void Dropredpipingbag(NodeRef bag);
  std::vector<NodeRef> Horns() const;
  Routine PlantHorn(NodeRef horn);
};

}  // namespace Level1
