#pragma once

#include <vector>

#include "levels/level5/game_view_controller.h"

namespace Level5 {

/// Two steps with the same berries. The child picks four of the blueberries off the grass into a basket; then
/// drops them into a pool, taps its switch for water, rubs them clean with a hand and puts them into a bowl.
class Blueberries : public Step {
 public:
  Routine MakeBlueberry();
  Routine MakeWaterBlueberry();

  /// A berry from the grass has reached the basket.
  Routine Movelandblueberryi(NodeRef berry, NodeRef basket);
  /// A berry from the basket has reached the pool.
  Routine Movewaterblues(NodeRef berry, NodeRef pool);
  /// A washed berry has reached the bowl.
  Routine Movewaterblue2s(NodeRef berry, NodeRef bowl);

  // The wash goes on only while the hand rubs over the berries in the pool.
  void OnwaterhandHover();
  void OnEnd();
  void FinishiWaterBlueberry();

 private:
  Routine RunWater();
  Routine Wash();
  /// The basket's answer to its n-th berry: the odd ones make it hop, the even ones wobble.
  void BasketTakes(int n);
  /// The basket, full, hops to the middle to be admired.
  Routine ShowBasket();

  std::vector<NodeRef> blueberryList;   ///< Berries still on the grass.
  int movelandblueberryiIndex = 0;      ///< Berries in the basket.
  std::vector<NodeRef> waterblueList;   ///< Berries still in the basket, in step 4.
  int waterblueIndex = 0;               ///< The number of the berry last dropped into the pool.
  std::vector<NodeRef> waterblue2List;  ///< Washed berries not yet in the bowl.
  int ovewaterblue2sIndex = 0;          ///< The number of the berry last put into the bowl.
};

}  // namespace Level5
