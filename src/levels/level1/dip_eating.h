#pragma once

#include "levels/common/dip_table.h"

namespace Level1 {

class BiteEating;

/// The child dips the treat into chili, chocolate or mustard and feeds it to the girl, as often as wanted.
class DipEating : public DipTable {
 public:
  /// Start it while the screen is covered.
  Routine MyAsmrEat();
  /// The piece has reached a cup, or the mouth.
  void Moveeatpic1_1box(NodeRef piece, NodeRef target);

 private:
  Ref<BiteEating> Meal() const;

  void LayTable();
  /// Undoes whatever the visit before was in the middle of.
  void StartAfresh();
  void OpenCups(bool open);

  Routine Dip(NodeRef piece, NodeRef cup);
  Routine Soak(NodeRef piece, NodeRef cup);
  Routine Feed(NodeRef piece, NodeRef mouth);
  void React();
  Routine BringFreshPiece(NodeRef piece);

  RoutineHandle turn_;                ///< The dip or the feed that is under way.
  int moveeatpic1_1boxeatIndex2 = 0;  ///< Drops so far, on cups and mouth alike.
  int moveeatpic1_1boxeatIndex = 0;   ///< Pieces fed in this visit.
  int eatfaceIndex = 0;               ///< The sauce of the latest dip.
};

}  // namespace Level1
