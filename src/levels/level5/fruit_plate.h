#pragma once

#include "levels/level5/game_view_controller.h"

namespace Level5 {

/// The child drops six fruits into a mould and pours water over them twice, puts the mould into the freezer
/// of the blender table, taps the ice off the freezer's door, and carries the six frozen pieces into a bowl.
class FruitPlate : public Step {
 public:
  Routine MakeFruitPlate();

  /// A fruit from the bowl has reached the mould: it lands in the slot of its own number.
  Routine Movebowlfruitsi(NodeRef fruit, NodeRef mould);
  /// A crack in the ice over the freezer was pressed; `name` is the crack's own.
  void OnDownClick1(std::string name);
  /// An ice piece has reached the bowl: it lands in the place of its own number.
  Routine MoveMakeBlendertablefruitplate(NodeRef piece, NodeRef bowl);

 private:
  Routine FillMould();
  Routine PourWater();
  Routine Freeze();
  Routine BreakIce();
  Routine TakeOutIce();

  /// One of the two pours, in turn.
  Routine Move3bottle_2s(NodeRef bottle, NodeRef mould);
  /// The filled mould goes into the open freezer.
  Routine Move2mould(NodeRef mould, NodeRef table);

  void SwingDoor(bool open);
  void OpenFreezer();
  void ShutFreezer();
  /// Opens the freezer on the frozen mould, and its ice pieces fly out onto the table.
  void OpenFrozenPlate();
  void LetIceFall();

  std::vector<NodeRef> furitsList;              ///< The fruits still in the bowl.
  int movebowlfruitsiIndex = 0;                 ///< Fruits in the mould so far.
  int bowlfruitsiIndex = 0;                     ///< The number of the fruit that went in last.
  int movebottleIndex = 0;                      ///< Pours begun.
  std::vector<NodeRef> iceLiset;                ///< The ice pieces not yet in the bowl.
  int MoveMakeBlendertablefruitplateIndex = 0;  ///< Ice pieces in the bowl so far.
  int blendertablefruitplateIndex = 0;          ///< The number of the piece that went in last.
};

}  // namespace Level5
