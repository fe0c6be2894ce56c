#pragma once

#include "levels/common/eat_again_ending.h"

class Rig;

namespace Level5 {

/// The girl drinks the slush that the child decorated, through its straw, and the cup may be filled again as
/// often as the child likes.
class Drinking : public EatAgainEnding {
 public:
  /// One cup, filled again as often as she likes.
  static const Options kMeal;

  Drinking();

  Ref<Rig> Lv5Eat;  ///< The girl.

  Routine MyEat() override;
  /// The cup's straw has reached her mouth.
  Routine Moveeatbox1(NodeRef g1, NodeRef g2);
  /// The refill button.
  Routine OnDownGillterbtn();

 private:
  void ListenToButtons() override;
  /// The cup, its slush and its straw, as the child chose them, and the slush on the refill button.
  void DressCup();
  void Swallowed();
};

}  // namespace Level5
