#pragma once

#include "levels/level1/game_view_controller.h"

namespace Level1 {

/// The child drags three pieces of dough onto the board, then holds the lump until it is kneaded.
class Kneading : public Step {
 public:
  Routine MakeDoughs();

  void OnDowndoughs();
  void OnUpdoughs();
  /// The kneading has run to its end.
  void FinishUdoughs();

  // For a scene that brings the pieces on a conveyor, to be tapped as they cross the line.
  void Finishdoughsmid() { LightLine(true); }
  void Startmovedoughs1_2() { LightLine(false); }
  void Finishmovedoughs1();
  Routine OnDownmovedoughs1line();

 private:
  Routine Gather();
  Routine Knead();
  Routine ShowOff();

  void OfferPiece(const std::string& dish, const std::string& hintStart);
  /// A dragged piece has touched the line.
  Routine Movemovedoughs1(NodeRef piece, NodeRef line);
  Routine JumpOntoDough(NodeRef piece, int count);
  void EndGathering();
  void LightLine(bool lit);

  int ondownmovedoughs1lineIndex = 0;  ///< Pieces on the dough so far.
};

}  // namespace Level1
