#pragma once

#include "levels/level6/game_view_controller.h"

namespace Level6 {

/// The baking tray: the child butters it with a knife in four strokes, holds the folded baking paper until it
/// lies flat on the butter, and then pipes one cream drop from each of the six striped bags onto the paper's
/// printed circles, pink to purple.
class CreamPlate : public Step {
 public:
  /// A piping bag, the drop that it pipes, and what the tray does once it has.
  struct Bag {
    const char* name;
    const char* drop;
    float offsetX;       ///< How far right of its drop the bag is held while it pipes.
    const char* hearts;  ///< If any, the tray wobbles and these rise from it.
    const char* praise;
  };

  Routine MakeCreamPlate();

  /// The knife has reached the tray: the next stroke of butter, wherever on the tray it came in.
  Routine Movebutterknife(NodeRef knife, NodeRef tray);
  // The paper unfolds only while a finger holds it, and its unfolding ends in `Finishimovepaper`.
  void OnDownmovepaper();
  void OnUpmovepaper();
  void Finishimovepaper();
  /// A bag has reached the tray: it pipes on its own circle. The scene may name this "Move" + the bag's name.
  Routine Movepipingbag(NodeRef bag, const Bag& row);

 private:
  Routine PipeDrops();

  int movebutterknifeIndex = 0;  ///< Strokes of butter on the tray.
  Vec3 knifepos{0};              ///< Where the knife stands, locally, for the latest stroke.
  float creamscale = 1.736f;     ///< The butter left on the knife's blade; each stroke takes some off.
};

}  // namespace Level6
