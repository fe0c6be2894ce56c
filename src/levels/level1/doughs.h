#pragma once

#include "levels/level1/game_view_controller.h"

namespace Level1 {

/// The child kneads a blue and a red dough, trims each with a knife, presses out two hearts and glitters
/// them. A `dough` is "bluedoughs" or "reddoughs", with which the names of all its props begin.
class Doughs : public Step {
 public:
  Routine MakeColorDoughs();

  // Kneading. The first two serve both doughs.
  void OnDownbluedoughs(std::string dough);
  void OnUpbluedoughs(std::string dough);
  void Finishbluedoughs();
  void FinishReddoughs();

  // Cutting
  void OnDownbluedoughs_knife() { Saw("bluedoughs", true); }
  void OnUpbluedoughs_knife() { Saw("bluedoughs", false); }
  void OnDownreddoughs_knife() { Saw("reddoughs", true); }
  void OnUpreddoughs_knife() { Saw("reddoughs", false); }
  void Finishbluedoughs_knife() { FinishCut("bluedoughs", "award4"); }
  void Finishreddoughs_knife() { FinishCut("reddoughs", "award5"); }

  /// The dragged bottle has reached a heart.
  Routine Moveglitterbottle(NodeRef bottle, NodeRef piece);

 private:
  Routine BringDoughs();
  Routine Knead();
  Routine Cut();
  Routine PressHearts();
  Routine Glitter();
  Routine ShowOff();

  Routine FinishKneading(std::string dough);

  Routine WaitForCut(std::string dough, Callback<NodeRef, NodeRef> onLine);
  // A dragged knife has reached its line.
  void Movebluedoughs_knife1(NodeRef knife, NodeRef /*line*/) { SetKnife("bluedoughs", knife); }
  void Movereddoughs_knife1(NodeRef knife, NodeRef /*line*/) { SetKnife("reddoughs", knife); }
  void SetKnife(const std::string& dough, NodeRef dragged);
  void Saw(const std::string& dough, bool held);
  void FinishCut(const std::string& dough, std::string_view praise);
  Routine Twirl(NodeRef piece);

  Routine WaitForCutter(std::string dough);
  Routine Stamp(std::string dough);

  void OfferBottle(const std::string& piece);
  Routine ShakeOver(NodeRef bottle, NodeRef piece, float glitterLeft);
};

}  // namespace Level1
