#pragma once

#include "levels/level6/game_view_controller.h"

namespace Level6 {

/// The stand mixer: the child tilts its head open, the bowl of eggs slides under it and she shuts the head;
/// she salts the bowl, blends twice, spoons in sugar and blends again, then opens the head to take the
/// batter.
class Blender : public Step {
 public:
  Routine MakeBlender();

  /// The head's handle has reached the mark above it: the head tilts open.
  void Move2blender_4headp1(NodeRef handle, NodeRef mark);
  /// The open head's handle has reached the mark below it: the head shuts on the bowl.
  void Move2blender_4headp12(NodeRef handle, NodeRef mark);
  // A sugar spoon has reached the bowl. Each pours the sugar of its own blend.
  void Movesugarspoon3(NodeRef spoon, NodeRef bowl) { StartRoutine(PourSugar(3, spoon, bowl)); }
  void Movesugarspoon2(NodeRef spoon, NodeRef bowl) { StartRoutine(PourSugar(2, spoon, bowl)); }
  void Movesugarspoon(NodeRef spoon, NodeRef bowl) { StartRoutine(PourSugar(1, spoon, bowl)); }

  int move2blender_4headp1Index = 0;  ///< Times the head was opened.

 private:
  /// Offers the button for the blend, and waits for it to end and a pause after.
  Routine PressButton(int blend, float pause);
  Routine ShowOff();
  /// The handle goes home, hidden with its mark, the lid sounds, and the head tilts open or shuts with a
  /// shake.
  Routine TurnHead(NodeRef handle, NodeRef mark, float angle);
  Routine Salt();
  Routine Blend(int blend);
  Routine PourSugar(int blend, NodeRef spoon, NodeRef bowl);
};

}  // namespace Level6
