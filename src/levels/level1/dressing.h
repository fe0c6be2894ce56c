#pragma once

#include "levels/level1/game_view_controller.h"

namespace Level1 {

/// The child gives the doughnut its mane, ears and eyes, slices it, spreads cream on the lower half, and
/// pokes four heart-shaped wells into that.
class Dressing : public Step {
 public:
  Routine MakeEyeAndCut();

  /// The cream is spread. Only the first call puts the knife away.
  void Finishcreamknife();
  // Keep the cream knife above its floor from the pick to the drop.
  void Drage2creamknife(NodeRef /*knife*/) { LimitCreamKnife(true); }
  void Drop2creamknife(NodeRef /*knife*/) { LimitCreamKnife(false); }

  // For a scene that binds the spreading itself, or ends it with praise and a jump.
  void MoveIncreamknife2(NodeRef /*knife*/, NodeRef /*half*/) { Spread("MoveIncreamknife2"); }
  void Finishcreamknife2();

 private:
  Routine Dress();
  Routine Slice();
  Routine SpreadCream();
  Routine Poke();
  Routine ShowOff();

  /// Slides the tool in, offers it for the doughnut, and waits until it has been used.
  Routine Bring(std::string tool, Callback<NodeRef, NodeRef> onDoughnut);
  Routine Movedoughnuts4hair(NodeRef mane, NodeRef doughnut);
  Routine Movedoughnuts4ears(NodeRef ears, NodeRef doughnut);
  /// Swaps a piece that has arrived for the doughnut's own `parts`.
  void Fasten(NodeRef piece, std::initializer_list<const char*> parts, const char* sparkleAt);

  Routine Movedoughnuts4chocolate(NodeRef bottle, NodeRef doughnut);
  Routine PourEye(NodeRef bottle, NodeRef eye, float secondsToReach);

  Routine Movedoughnuts4knife(NodeRef knife, NodeRef doughnut);
  Routine LiftOffTop();

  Routine Movecreamknife(NodeRef knife, NodeRef bowl);
  Routine Scoop(NodeRef knife, NodeRef bowl);
  void OfferSpreading(NodeRef knife);
  void MoveIncreamknife(NodeRef /*knife*/, NodeRef /*half*/) { Spread("MoveIncreamknife1==========="); }
  void MovOutcreamknife(NodeRef knife, NodeRef /*half*/) { Dropcreamknife(knife); }
  void Dropcreamknife(NodeRef knife);
  void Spread(std::string_view logLine);
  void EndSpreading();
  void LimitCreamKnife(bool limited);

  /// Waits for a tap on the spot.
  Routine PokeAt(std::string spot);
  /// Gives the fade of the second cover.
  Tween OpenWells(const char* cover, const char* otherCover);

  int MovecreamknifeIndex = 0;    ///< Scoops of cream so far.
  int FinishcreamknifeIndex = 0;  ///< Calls of `Finishcreamknife`.
};

}  // namespace Level1
