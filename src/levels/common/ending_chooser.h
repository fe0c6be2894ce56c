#pragma once

#include <initializer_list>
#include <vector>

#include "level_framework/level_step.h"

/// Two big buttons: eat the treat, or use it as makeup. Both endings lead back here. The buttons are those of
/// content/level/chooser.yaml.
class EndingChooser : public LevelStep<> {
 public:
  /// Spins the buttons in, waits for a tap, and starts that ending behind the cross-fade.
  Routine MakeSelectEatOrMakeUp();
  /// For an ending that is over: opens the chooser, with a Next button that leads to the map.
  void ComeBack();
  /// For a chooser that opens in a few frames: its backdrop and buttons are decoded ahead.
  void Foresee();

  /// 1 chooses the makeup, and anything else the eating.
  Routine OnDownSelectEatOrMuBtn(int i);

 protected:
  /// A shade of a cosmetic set: the choice, the field of `CrossLevelState` that carries it, and its key.
  struct Shade {
    int chosen;
    int& carried;
    const char* key;
  };

  /// `makeupScene`: what the makeup opens on, decoded ahead once it is chosen.
  EndingChooser(float spinOutSeconds, std::initializer_list<const char*> makeupScene)
      : spinOutSeconds_(spinOutSeconds), makeupScene_(makeupScene) {}

  /// `isFirstTime` in each visit of the level.
  virtual void OnOpen(bool /*isFirstTime*/) {}
  /// The choice of the makeup; any other is the eating.
  static constexpr int kMakeup = 1;

  /// For the makeup table: the level's cosmetic set is made, as `made` and as 1 under `madeKey`, and so are
  /// its shades.
  static void SaveCosmeticSet(bool& made, const char* madeKey, std::initializer_list<Shade> shades = {});
  // Called while the screen is covered.
  virtual void StartEating() = 0;
  virtual void StartMakeup() = 0;

 private:
  /// While the buttons wait for a tap, the whirls that spin them out are kept as if shown.
  void Update() override;
  void Greet();
  Routine SpinButtons(float endScale, float seconds);
  void OpenButtons();
  void StartEnding();

  float spinOutSeconds_;
  std::vector<const char*> makeupScene_;
  int MakeSelectEatOrMakeUpIndex = 0;  ///< Entries so far.
  int selecteatormakeupIndex = 0;      ///< The last choice.
  bool isWaitingForChoice_ = false;
};
