#pragma once

#include <array>
#include <string>

#include "level_framework/level_step.h"

class Rig;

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
    /// The treat's arrival turns back to the first page. Otherwise it shows again whichever page is open.
    bool arrivalTurnsToFirstPage = false;
    /// `PlayZhuangshi2` moves on to the next word of praise every so many calls.
    int callsPerPraise = 1;
    Ending ending = Ending::Chooser;
  };

  /// Six slots of a treat that always wear the same piece, each with one display for each of fifteen pieces
  /// ("cookei1_0" to "cookei6_0"). A pick pops the piece up on two slots at a time, a pair after the other.
  struct SixSlots {
    static constexpr int kSlots = 6;
    static constexpr int kDisplays = 15;

    /// Two slots, numbered from 1, whose pieces grow one after the other, `after` seconds from the pick.
    struct Pair {
      int first;
      int second;
      float after;
    };

    const char* prefix;  ///< Slot i is this, i and "_0".
    std::array<Pair, 3> pairs;
    float plainGrowth;  ///< How fast the first piece grows back for none.

    std::string SlotName(int slot) const;
  };

  /// A choice that flies from its icon onto a slot of the treat.
  struct Piece {
    const char* slot;
    /// Slots with a plain display show piece n as display n; the others have none, and show it as n - 1.
    bool hasPlain = true;
    bool cream = false;  ///< Cream spurts where it lands.
    bool twirl = false;  ///< It spins round as it lands, with a small burst.
    /// Otherwise the landing ends with one of the big bursts "uptar2" to this one, at `burstAt`; 0 for none.
    int lastBurst = 0;
    Vec2 burstAt{0};
    const char* covered = nullptr;  ///< A slot that the piece hides, and none brings back.

    int Display(int number) const { return hasPlain ? number : number - 1; }
    int NoneDisplay() const;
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

  /// `treat` names the decorated treat.
  DecorationPages(std::string treat, Options options) : options_(options), treat_(std::move(treat)) {}

  /// Leaves the making behind, slides the treat in and shows the first page.
  void Open();
  /// Takes the screen away from the child until `EndPick`, and gives the icon's number.
  int BeginPick(NodeRef icon);
  /// The "none" icon, number 0, does not count as a pick.
  void EndPick(int number, Buttons buttons = Buttons::NextAndBefore);
  /// Gives the screen back, and counts nothing.
  void GiveBack(Buttons buttons = Buttons::NextAndBefore);

  /// Flies the picked piece onto the treat, or takes the slot's piece away for none. Ends the pick.
  Routine PutPiece(const Piece& page, NodeRef icon, int number);
  /// Puts topper number `topper` (from 1) of the slot "topper_1" on the treat, which the hands "hand_1" and
  /// "hand_2" bring in its clip "animation", or takes the topper off for none. It is kept for the makeup
  /// table's brush, and none keeps the one chosen before. Ends the pick.
  Routine PutTopper(int topper);
  /// Flies `iconD`, looking like the piece, from the icon onto the piece, growing to its size.
  Routine Fly(NodeRef piece, NodeRef icon);
  /// Plays one of the treat's clips to its end.
  Routine Animate(std::string clip);
  /// The decorated treat.
  Ref<Rig> Treat() const;

  /// Shrinks away every piece of the six slots.
  void HideSixSlots(const SixSlots& slots);
  /// Shows the first piece on all six.
  void ShowPlainOnSixSlots(const SixSlots& slots);
  /// Shows `display` on all six, and pops it up pair by pair, each piece squashed as it has grown. `grown`
  /// hears the number of each slot then. Ends when the last has grown.
  Routine PopSixSlots(SixSlots slots, int display, Callback<int> grown = {});
  /// Display `display` of slot number `slot`.
  NodeRef SlotPiece(const SixSlots& slots, int slot, int display) const;

  /// Keeps a choice for the makeup table: for the rest of the run, and saved.
  static void KeepChoice(int& carried, const char* key, int chosen);
  /// The blush's colour, which its palette wears too.
  static void KeepBlushColour(int chosen);

 private:
  /// The treat has slid in.
  void Welcome();
  void TurnBy(int pages);
  void ShowPage();
  void IntroducePage();
  void Leave();
  void StartEnding();
  Routine PopPair(SixSlots slots, SixSlots::Pair pair, int display, Callback<int> grown);

  Options options_;
  std::string treat_;
};
