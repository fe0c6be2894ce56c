#pragma once

#include <array>

#include "level_framework/level_step.h"

/// Turns the three pages of decorations on the bottom bar, and then opens the level's chooser. A level adds a
/// handler for each page, which begins with `BeginPick` and ends with `EndPick`.
class DecorationPages : public LevelStep<> {
 public:
  static constexpr int kPages = 3;

  int OnClickDecIndex = 0;  ///< Picks on the present page.

  /// Offers Next, and Before unless this is the first page.
  void NoneFun();
  void NexBtnFun();
  void BefBtnFun();
  /// Counts a pick, and praises every second one.
  void PlayZhuangshi();

 protected:
  DecorationPages(std::array<const char*, kPages> voices, float praiseDelay)
      : voices_(voices), praiseDelay_(praiseDelay) {}

  /// Leaves the making behind, slides the treat in and shows the first page.
  void Open(const std::string& treat);
  /// Takes the screen away from the child until `EndPick`, and gives the icon's number.
  int BeginPick(NodeRef icon);
  /// The "none" icon, number 0, does not count as a pick.
  void EndPick(int number);

 private:
  void TurnBy(int pages);
  void ShowPage();
  void IntroducePage();
  void Leave();

  std::array<const char*, kPages> voices_;
  float praiseDelay_;
};
