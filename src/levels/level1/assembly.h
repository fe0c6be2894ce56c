#pragma once

#include "levels/level1/game_view_controller.h"

namespace Level1 {

/// The child lays the two dough hearts in the doughnut's empty wells, and the unicorn lid joins them.
class Assembly : public Step {
 public:
  Routine MakeEnd();

 private:
  Routine FillWells();
  Routine ShowOff();

  void OfferHeart(const std::string& color, Callback<NodeRef, NodeRef> onDoughnut);
  // A dragged heart has reached the doughnut.
  Routine Movedoughnuts5bottompink(NodeRef heart, NodeRef /*doughnut*/) { return Lay(heart, "pink"); }
  Routine Movedoughnuts5bottomblue(NodeRef heart, NodeRef /*doughnut*/) { return Lay(heart, "blue"); }
  Routine Lay(NodeRef heart, std::string color);
  void Hop();
};

}  // namespace Level1
