#pragma once

#include "levels/common/eat_again_ending.h"

class Rig;

namespace Level6 {

/// The girl drinks the juice and eats the six cream drops, each dragged to her mouth, wearing the cookie,
/// sprinkles and juice that the child chose. Then the drops or the juice may be served again, as often as
/// the child likes, until Next leads back to the map.
class Eating : public EatAgainEnding {
 public:
  /// Six drops and a juice, then either again.
  static const Options kMeal;

  Eating();

  Ref<Rig> Lv6Eat;  ///< The girl.

  Routine MyEat() override;
  /// A drop has reached her mouth. Bound by name as `Moveeatcream1box` to `Moveeatcream6box`, one a drop.
  void Moveeatcream(int drop, NodeRef g1, NodeRef g2);
  /// The juice has reached her mouth: she drinks it up, and the glass goes.
  void Moveeathjuicebox(NodeRef g1, NodeRef g2);
  /// A second plate of drops is eaten: the plate goes, and the buttons come back.
  void Moveeatplatebox();

  /// The juice again.
  void OnDownBrushbtn();
  /// The drops again.
  void OnDownColorbtn();

  /// The next cry of delight, unless she is already speaking.
  void PlayEatAward();

 private:
  void ListenToButtons() override;
  /// What is eaten wears what was chosen: each drop the cookie and sprinkles of its place on the decorated
  /// treat, and the juice the juice.
  void DressTreats();
  Routine DrinkUp(NodeRef glass, NodeRef mouth);
  void OpenDrops();

  int eatsoundIndex = 0;  ///< Cries of delight so far; picks the next.
};

}  // namespace Level6
