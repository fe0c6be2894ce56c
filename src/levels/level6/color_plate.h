#pragma once

#include <span>
#include <vector>

#include "levels/level6/game_view_controller.h"

namespace Level6 {

/// The colour plate: six bottles of colouring come in two groups of three, and the child tips each onto the
/// plate, where it fills a spot of its own colour and jumps away. The plate hops or wobbles after each pour.
class ColorPlate : public Step {
 public:
  Routine MakeColorPlate();

  /// A bottle of pink, orange or yellow has reached the plate.
  void MovecolorList(NodeRef bottle, NodeRef plate);
  /// A bottle of green, blue or purple has reached the plate.
  void MovecolorList2(NodeRef bottle, NodeRef plate);

  struct Colour {
    const char* bottle;
    Vec3 pourAt;  ///< Where the bottle pours from, in the world.
    const char* spot;
    const char* voice;  ///< Its name, said as the pour ends.
  };

 private:
  /// Offers the group of the next bottle, hinting at it, until `left` bottles are still to pour.
  Routine PourGroup(std::size_t left);
  void PourFrom(std::span<const Colour> colours, NodeRef bottle, NodeRef plate);

  std::vector<NodeRef> colorList;  ///< The bottles not yet poured, in the order they are offered.
  int movecolorlistIndex = 0;  ///< Bottles poured or pouring; the plate hops after odd ones, else wobbles.
};

}  // namespace Level6
