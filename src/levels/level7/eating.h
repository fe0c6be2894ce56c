#pragma once

#include "levels/common/eat_again_ending.h"

class Rig;

namespace Level7 {

/// The girl eats the six macarons, each in its own box, three on the stand that was chosen and three before
/// it, dragged one by one to her mouth. Each is a photo of its macaron on the decorated stand, taken as the
/// table is set; the stand and the toppings beside it are those of the decorated stand. Once all six are
/// eaten the stand slides away, and the sparkling button serves six more, as often as the child likes, until
/// Next leads back to the map.
class Eating : public EatAgainEnding {
 public:
  /// Six macarons a serving, as many servings as she likes.
  static const Options kMeal;

  Eating();

  Ref<Rig> Lv7Eat;  ///< The girl.

  Routine MyEat() override;
  /// A box has reached her mouth. Bound by name as `Moveeatcake1box` to `Moveeatcake6box`, one a box.
  void Moveeatcake(int box, NodeRef g1, NodeRef g2);
  /// Six more macarons: the stand comes back with a full box each.
  void OnDownGillterbtn();

  void PauseGillterp();
  void PauseGillterp2() {}

 private:
  /// The stand and the toppings on either side of it, as they were decorated.
  void ServeOnTheStand();
  /// The boxes of the first serving open, each macaron listed for the hand that shows the way.
  void ServeFirst();
  void OpenBoxes();
};

}  // namespace Level7
