#pragma once

#include <array>

#include "level_framework/level_step.h"

/// Turns the three pages of decorations on the bottom bar, and then opens the level's ending: the chooser, or
/// the meal that may be served again. A level adds a handler for each page, which begins with `BeginPick` and
/// ends with `EndPick`.
class DecorationPages : public LevelStep<> {
 public:
  static constexpr int kPages = 3;

  /// What the last Next leads to, behind the cross-fade.
  enum class Ending {
    Chooser,   ///< `EndingChooser`, eating or makeup.
    EatAgain,  ///< The `MyEat` of the level's `EatAgainEnding`.
  };

  /// What differs from one level's pages to another's.
  struct Options {
    std::array<const char*, kPages> voices;  ///< Heard as each page opens.
    float praiseDelay = 0;
    /// Going back goes on counting the picks, where otherwise a page turn starts again.
    bool beforeKeepsCount = false;
    /// The first page rises as the treat starts to slide in, and again when it is there.
    bool barOpensWithSlide = false;
    /// `PlayZhuangshi2` moves on to the next word of praise every so many calls.
    int callsPerPraise = 1;
    Ending ending = Ending::Chooser;
  };

  int OnClickDecIndex = 0;  ///< Picks on the present page.

  /// Offers Next, and Before unless this is the first page.
  void NoneFun();
  void NexBtnFun();
  void BefBtnFun();
  /// Counts a pick, and praises every second one.
  void PlayZhuangshi();
  /// Counts a pick, and praises every one, for work that is not a pick of an icon.
  void PlayZhuangshi2();

 protected:
  /// Which buttons a page gives back after a pick.
  enum class Buttons { NextAndBefore, NextOnly };

  explicit DecorationPages(Options options) : options_(options) {}

  /// Leaves the making behind, slides the treat in and shows the first page.
  void Open(const std::string& treat);
  /// Takes the screen away from the child until `EndPick`, and gives the icon's number.
  int BeginPick(NodeRef icon);
  /// The "none" icon, number 0, does not count as a pick.
  void EndPick(int number, Buttons buttons = Buttons::NextAndBefore);
  /// Gives the screen back, and counts nothing.
  void GiveBack(Buttons buttons = Buttons::NextAndBefore);

 private:
  void TurnBy(int pages);
  void ShowPage();
  void IntroducePage();
  void Leave();
  void StartEnding();

  Options options_;
};
