#pragma once

#include "levels/level2/game_view_controller.h"

namespace Level2 {

/// The child empties the stained pink cup over the sink, fills it at the tap, holds it to rinse it, pours the
/// rinse water out, and rubs the last stains off with a tissue.
class Cleaning : public Step {
 public:
  Routine MakeClean();

  /// The cup has come over the sink.
  Routine Movepinkcup0(NodeRef cup, NodeRef sink);

  // The rinse goes on only while the child holds the cup.
  void OnDownpinkcup0pos();
  void OnUppinkcup0pos();
  void Finishpinkcup0pos();

  // The wipe goes on only while the tissue rubs over the cup.
  void MoveIntissue_2(NodeRef tissue, NodeRef cup);
  void MoveOuttissue_2(NodeRef tissue, NodeRef cup);
  void Droptissue_2(NodeRef tissue);
  void Finishtissue_2();

 private:
  Routine EmptyCup();
  Routine RunWater();
  Routine Rinse();
  Routine PourOut();
  Routine Pour();
  Routine Wipe();
  Routine ShowOff();

  /// Tips the cup over the sink and shakes it out, with `splash` showing; then it hops upright to where
  /// `landing` stands by then.
  Routine TipOut(NodeRef cup, NodeRef sink, NodeRef splash, Action whilePouring, NodeRef landing);
  /// The cup that stands at the tap wobbles, and the kitchen cheers.
  void Cheer();

  void StopWiping(std::string_view logLine);
};

}  // namespace Level2
