#pragma once

#include "level_framework/level_step.h"
#include "levels/common/step_controller.h"

/// The loop that follows once a picture of the treat has been tapped away: the child taps up another helping,
/// or chooses between tapping and dipping. Only the Home button leaves it. Its nodes are in
/// level/tap_or_dip.yaml; a level lays out the two scenes.
class TapOrDip : public LevelStep<StepController> {
 public:
  /// The eat tool has finished this canvas.
  void Eating(Ref<RenderTexturePainter> eaten);
  /// Opens the choice between tapping and dipping.
  void Tes();
  /// Shows Next, which opens that choice.
  void ShowWayOn();
  /// A choice button is pressed: "lv1tapUI" for tapping, any other name for dipping.
  void OnDownSelecteat(std::string name);
  /// The Eat button is pressed.
  void OnButtonClick();

 protected:
  // Both start while the cross-fade covers the screen.
  virtual Routine MyTapToEat() = 0;
  virtual Routine MyAsmrEat() = 0;

  /// Shows the eat picture, whole.
  void ServePicture();
  /// Pops the badge in from nothing, and then opens the Eat button.
  void OfferEatButton();
  void ShowBadgeFrame(int frame);

 private:
  /// Offers another helping.
  void MyTaptoEatReStart();
  void PopBadge(float seconds, Action whenGrown = {});
  void WithdrawEatButton();
  Routine MakeSelecteat();
  Routine SpinInChoices();
  void EnterChosenScene();

  int selecteatIndex = 0;                  ///< The latest choice: 1 is tapping, 2 dipping.
  Ref<RenderTexturePainter> completeName;  ///< The canvas that was eaten last.
};
