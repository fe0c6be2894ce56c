#pragma once

#include "levels/common/tray_meal.h"
#include "levels/level1/game_view_controller.h"

namespace Level1 {

/// Two photos of the treat lie on the plate, and the child feeds the girl two bites of each.
class BiteEating : public TrayMeal {
 public:
  BiteEating();

  /// Start it while the screen is covered. The last bite brings the chooser back.
  Routine MyEat();

  // A box has reached the mouth: that of the second picture, which is eaten first, or that of the first.
  void Movelv1eatpic2box(NodeRef box, NodeRef mouth);
  void Movelv1eatpicbox(NodeRef box, NodeRef mouth);

  /// Shows a node with the plates as its frames, as the plate that the child chose.
  void ShowChosenPlate(const NodeOrName& plate);

 private:
  void DressTreat();
  void LayTable() override;
  Routine Serve() override;
};

}  // namespace Level1
