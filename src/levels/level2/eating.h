#pragma once

#include "levels/common/tray_meal.h"
#include "levels/level2/game_view_controller.h"

namespace Level2 {

/// The unicorn and its cup of honey milk on a tray beside the girl: she drinks the milk, and takes two bites
/// of each.
class Eating : public TrayMeal {
 public:
  NodeRef eatPicPop2;  ///< Photographs "lv2dec" for both pieces and the dip.

  Eating();

  /// Start it while the screen is covered. The last bite brings the chooser back.
  Routine MyEat();

  // A piece has been dropped on the mouth.
  void Movelv2eatpicbox(NodeRef g1, NodeRef g2);
  void Movelv2eatpic2box(NodeRef g1, NodeRef g2);

 private:
  void DressTreat();
  void LayTable() override;
  Routine Serve() override;
};

}  // namespace Level2
