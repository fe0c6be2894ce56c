#pragma once

#include "levels/common/tray_meal.h"

namespace Level3 {

/// The candy mascara and a glass of strawberry milk with a second, smaller one, on a tray beside the girl.
/// She takes two bites of the first, then drinks the milk and takes two bites of the second.
class Eating : public TrayMeal {
 public:
  Eating();

  /// Start it while the screen is covered. The last bite brings the chooser back.
  Routine MyEat();

  // A box has been dragged onto the mouth.
  void Movelv3eatpicbox(NodeRef g1, NodeRef g2);
  void Movelv3eatpic2box(NodeRef g1, NodeRef g2);

 private:
  void MealOver() override;

  void DressTreat();
  void LayTable() override;
  Routine Serve() override;
};

}  // namespace Level3
