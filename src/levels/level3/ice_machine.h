#pragma once

#include "levels/level3/game_view_controller.h"

namespace Level3 {

/// The child pours the strawberry milk onto the cold plate, spreads it over the chopped chocolate with one
/// spatula and then another, and holds the scraper four times to roll the frozen sheet up into four rolls of
/// ice cream.
class IceMachine : public Step {
 public:
  Routine MakeIcemachine();

  /// The can has reached the machine: it pours, bobbing, and goes.
  Routine Moveicemachinedrink(NodeRef drink, NodeRef machine);

  // Both spatulas spread for as long as they stay over the plate.
  void MoveInicemachineknife1(NodeRef /*spatula*/, NodeRef /*machine*/);
  void MoveOuticemachineknife1(NodeRef spatula, NodeRef /*machine*/) { Dropicemachineknife1(spatula); }
  void Dropicemachineknife1(NodeRef /*spatula*/);
  /// The spreading of the first spatula, then of the second, is done.
  void Finishicemachineknife1() { FinishSpreading(0); }
  void Finishicemachineknife10() { FinishSpreading(1); }

  // The scraper rolls the ice up for as long as it is held.
  void OnOownicemachineknife2();
  void OnUpicemachineknife2();
  /// One roll after another is done.
  void Finishisicemachineknife1() { FinishRoll(0); }
  void Finishisicemachineknife2() { FinishRoll(1); }
  void Finishisicemachineknife3() { FinishRoll(2); }
  void Finishisicemachineknife4() { FinishRoll(3); }

  bool isicemachineknife = false;  ///< The scraper is held.
  /// How fast the scraped edge of the ice moves while the scraper is held, in the ice's own units a second.
  float isicemachineknifetimer = 0.51f;

 private:
  Routine PourMilk();
  Routine Spread(int spatula);
  Routine Scrape();
  Routine ShowOff();

  void FinishSpreading(int spatula);
  void FinishRoll(int roll);
  void RollLanded(int roll);
  /// Slides the ice's mask along while the scraper is held.
  void FixedStep() override;
};

}  // namespace Level3
