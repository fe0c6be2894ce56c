#pragma once

#include <string>
#include <vector>

#include "levels/level6/game_view_controller.h"

namespace Level6 {

/// Three glasses slide in and the striped bags stand in them, three at a time. The child holds each bag
/// down into its glass, scoops cream from a bowl into the bags one after another, and clips each bag shut
/// with its clip. The first three leave, the second three do the same, and all six hop in their stand.
class ScoopCream : public Step {
 public:
  struct Reaction;
  struct Bag;
  struct Batch;

  Routine MakeScoopCream();

  // Held down, a bag sinks into its glass; let go, it stops where it is.
  void OnDowmcups1_1bagpink(const std::string& name);
  void OnUpcups1_1bagpink(const std::string& name);

  /// A bag is down in its glass ("Finishicups1_1bagpink" and its five twins, called by the bag's tween).
  void PressedIn(const Bag& bag);
  /// A batch's scoop has reached its bowl or one of its bags ("Movecreamscoop1", "Movecreamscoop2").
  void Scooped(const Batch& batch, NodeRef tool, NodeRef target);
  /// A clip has reached its bag ("Movemovecups1_1bagpink_2" and its five twins).
  Routine Tied(const Bag& bag, NodeRef clip);

 private:
  Routine PressBagsIn(const Batch& batch);
  Routine FillBags(const Batch& batch);
  Routine TieBags(const Batch& batch);
  Routine SendBagsAway(const Batch& batch);
  Routine ShowOffBags(const Batch& batch);
  /// The batch's bags and the three in the stand beside them hop in turn.
  Routine HopInStand(std::vector<NodeRef> hoppers);

  Routine Dip(const Batch& batch, NodeRef tool, NodeRef bowl, int call);
  Routine Pour(const Batch& batch, NodeRef tool, int glass);
  Routine Land(const Batch& batch, int glass, NodeRef portion);

  std::vector<NodeRef> pipingbagList;  ///< The bags of this batch not yet down in their glasses.
  int movecreamscoopIndex = 0;         ///< Times the first scoop reached a target.
  int movecreamscoop2Index = 0;        ///< The same for the second.
};

}  // namespace Level6
