#pragma once

#include "levels/common/motion.h"
#include "levels/level7/game_view_controller.h"

namespace Level7 {

/// The shells: six bowls of coloured cream come in one after another, and from each the child takes two
/// scoops, putting each dollop on its own place of the baking tray, twelve in all.
class Scoop : public Step {
 public:
  /// One bowl of cream, where its two dollops go, and how the tray cheers once both lie on it.
  struct Bowl {
    const char* bowl;    ///< Child 0 is its cream, which each scoop shrinks.
    const char* dollop;  ///< Followed by 1 or 2: the dollops on the scoop.
    const char* place;   ///< Followed by 1 or 2: their places on the tray.
    const char* praise;  ///< Said at its second scoop, if any.
    Motion cheer;
    const char* particle;  ///< With the cheer, if any.
    float rest;            ///< From the cheer to the next bowl.
  };

  Routine MakeScoop();

  /// The scoop has reached a bowl, which it takes a dollop from, or the tray, which it puts it on.
  void Movecolorscoop(NodeRef scoop, NodeRef target);

  int movepinkbowl = 0;  ///< Scoops taken from the bowl on the table: the number of the dollop on the scoop.
  int moveplateIndex = 0;  ///< Dollops on the tray so far; it alone says whose place the next one takes.

 private:
  Routine TakeDollop(NodeRef scoop, NodeRef bowl, const Bowl& row);
  Routine PutDollop(NodeRef scoop);
};

}  // namespace Level7
