#pragma once

#include "levels/level2/game_view_controller.h"

namespace Level2 {

/// The child drops six chocolates into the boiler, melts them on the stove, pours them into the mould, cools
/// it with two fans, lifts out the coated unicorn and brushes chocolate over it.
class Chocolate : public Step {
 public:
  Routine MakeChocolate();

  /// A chocolate is tapped: it falls into the boiler.
  void OnDownchocolates(std::string name);

  // The scoop stirs for as long as it stays in the boiler.
  void MoveInchocolatescoop(NodeRef scoop, NodeRef pot);
  void MoveOutchocolatescoop(NodeRef scoop, NodeRef /*pot*/) { Dropchocolatescoop(scoop); }
  void Dropchocolatescoop(NodeRef scoop);
  /// The chocolate has melted.
  void Finishchocolatescoop();

  /// The boiler has reached the mould, and pours.
  Routine Moveboiler_3(NodeRef boiler, NodeRef mould);

  // The brush coats the unicorn for as long as it stays on it.
  void MoveInchocolatebrush(NodeRef brush, NodeRef figure);
  void MoveOutchocolatebrush(NodeRef brush, NodeRef /*figure*/) { Dropchocolatebrush(brush); }
  void Dropchocolatebrush(NodeRef brush);
  /// The unicorn is coated.
  void Finishchocolatebrush();

 private:
  /// A fan, its blade, its switch and its breeze, and the first of the three frosts that it brings.
  struct Fan {
    const char* fan;
    const char* blade;
    const char* button;
    const char* breeze;
    int firstFrost;
    bool isFirst;  ///< Gives way to the second, which then blows from the other side.
  };

  Routine DropChocolates();
  Routine Melt();
  Routine FillMould();
  Routine Cool();
  Routine Unmould();
  Routine Coat();
  Routine ShowOff();

  /// Turns the knob; once it has turned, the fire is lit or put out.
  Routine SwitchStove(bool on);
  void SettleChocolates();
  Routine RunFan(Fan fan);
  void FanDone(const Fan& fan);

  int OnDownchocolatesIndex = 0;  ///< Chocolates tapped so far.
};

}  // namespace Level2
