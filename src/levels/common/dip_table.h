#pragma once

#include "level_framework/level_step.h"
#include "levels/common/step_controller.h"

class TrayMeal;

/// A piece of the treat among three sauce cups, those of level/sauce_cups.yaml. A level lays the table.
///
/// With `WayOn::ByFeeding` the child dips the piece and feeds it to the girl of the level's `TrayMeal`, as
/// often as wanted, and the first piece fed brings Next, back to the choice between tapping and dipping. The
/// scene binds `Moveeatpic1_1box` to the piece's hover-enter over a cup or her mouth "lv3eatbox", and has
/// "eatpic1_1boxs" (the piece's tray, at the origin), "eatPic1_1color" (the sauce on it, a frame for each
/// cup), the bite's place "eatPic1_1pos1", and the chili's flames "eatfirep" and "eatfirep1"; the mouth and
/// the flames are those of level/dip_mouth.yaml. With `WayOn::ByNext` the dip is the level's, and Next is
/// offered at once.
class DipTable : public LevelStep<StepController> {
 public:
  NodeRef eatPic1_1;  ///< The picture of the piece.

  /// The piece has reached a cup, or the mouth.
  void Moveeatpic1_1box(NodeRef piece, NodeRef target);

 protected:
  enum class WayOn { ByFeeding, ByNext };
  explicit DipTable(WayOn wayOn = WayOn::ByFeeding) : wayOn_(wayOn) {}

  /// A visit to the cups, with the girl, for `WayOn::ByFeeding`. Start it while the screen is covered.
  Routine FeedingDip();
  /// Shows the piece on its tray, and hides what the other endings left.
  virtual void LayTable() {}
  /// Shows the cups, points them out one by one, and lets the child drag the piece.
  Routine OfferDip();

 private:
  /// Undoes whatever the visit before was in the middle of: a whole piece waits on its tray, undipped.
  void StartAfresh();
  Ref<TrayMeal> Meal() const;
  void OpenCups(bool open);

  Routine Dip(NodeRef piece, NodeRef cup);
  Routine Soak(NodeRef piece, NodeRef cup);
  Routine Feed(NodeRef piece, NodeRef mouth);
  void React();
  Routine BringFreshPiece(NodeRef piece);

  WayOn wayOn_;
  int MyAsmrEatIndex = 0;             ///< Visits so far.
  RoutineHandle turn_;                ///< The dip or the feed that is under way.
  int moveeatpic1_1boxeatIndex2 = 0;  ///< Drops so far, on cups and mouth alike.
  int moveeatpic1_1boxeatIndex = 0;   ///< Pieces fed in this visit.
  int eatfaceIndex = 0;               ///< The sauce of the latest dip.
};
