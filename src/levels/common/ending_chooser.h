#pragma once

#include "level_framework/level_step.h"

/// Two big buttons: eat the treat, or use it as makeup. Both endings lead back here. The buttons are those of
/// content/level/chooser.yaml.
class EndingChooser : public LevelStep<> {
 public:
  /// Spins the buttons in, waits for a tap, and starts that ending behind the cross-fade.
  Routine MakeSelectEatOrMakeUp();
  /// For an ending that is over: opens the chooser, with a Next button that leads to the map.
  void ComeBack();

  /// 1 chooses the makeup, and anything else the eating.
  Routine OnDownSelectEatOrMuBtn(int i);

 protected:
  explicit EndingChooser(float spinOutSeconds) : spinOutSeconds_(spinOutSeconds) {}

  virtual void OnOpen(bool /*isFirstTime*/) {}
  // Called while the screen is covered.
  virtual void StartEating() = 0;
  virtual void StartMakeup() = 0;

 private:
  void Greet();
  Routine SpinButtons(float endScale, float seconds);
  void OpenButtons();
  void StartEnding();

  float spinOutSeconds_;
  int MakeSelectEatOrMakeUpIndex = 0;  ///< Entries so far.
  int selecteatormakeupIndex = 0;      ///< The last choice.
};
