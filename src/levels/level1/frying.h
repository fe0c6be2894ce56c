#pragma once

#include "levels/level1/game_view_controller.h"

namespace Level1 {

/// The child fills the fryer, tips three doughnuts in, and stops it while a marker runs over a bar: in the
/// green zone they are served, in the red one they are binned and the frying starts again.
class Frying : public Step {
 public:
  /// Ends once the oil is in. The step goes on by itself, and starts `Go2` when a good batch is served.
  Routine MakeOil();

  /// The press that stops the frying. It is ignored in the yellow zone.
  void OnDownoilbox_btn();
  // The marker has reached the end of a zone.
  void FinishYellow();
  void FinishGreen();
  void FinishRed();
  /// A doughnut from the fryer was dropped on the plate or the bin.
  void MoveDoughnuts(NodeRef doughnut, NodeRef target);

 private:
  /// One frying run.
  Routine MakeOilIng();
  Routine MakeOilGreen();
  Routine MakeOilRed();

  void ListDoughnuts();
  Routine Pour();
  void SwitchOn();
  Routine BringRawDoughnuts();
  Routine PlateTapped();
  Routine TipIn();
  Routine DropIntoOil(int number);
  Routine RunBar();
  void ArmButton();
  void SwitchOff();
  void PutBarAway();

  /// Lets the doughnuts be dragged, to this target alone.
  void OfferDoughnuts(const char* target);
  /// Moves it to the place with touches blocked, and hides it there.
  Routine Carry(NodeRef doughnut, std::string place);
  Routine Serve(NodeRef doughnut, int count);
  Routine Bin(NodeRef doughnut, int count);
  Routine ClearBurntBatch();
  Routine ShowOff();

  /// The sprites that fade in over the doughnuts as they fry.
  std::vector<NodeRef> FryingLooks() const;

  std::vector<NodeRef> doughnutList;  ///< Every run appends the fryer's three.
  bool isendingryellow = false;       ///< The marker has left the yellow zone.
  bool isendinggreen = false;         ///< The marker has left the green zone.
  bool isdoughnutplate2 = false;      ///< All three are served.
  int MakeOilIng16index = 0;          ///< Plates of raw doughnuts brought so far.
  int MakeOilRed2index = 0;           ///< Runs begun.
  int MoveDoughnutsIndex = 0;         ///< Doughnuts on the serving plate.
  int movebucket1Index = 0;           ///< Doughnuts of this batch in the bin.
};

}  // namespace Level1
