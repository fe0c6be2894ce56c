#pragma once

#include <span>

#include "levels/common/step_controller.h"

/// Work that goes on only while the child holds it down: a press starts its sound, shows its glows and plays
/// its scene tweens; a release stops the sound and pauses the tweens, to resume where they stopped. A level
/// keeps a row a hold, and calls these from the handlers that the scene binds by name. Work that a tap sets
/// going for a while is the same row, ended by the level.
struct HoldWork {
  const char* held;   ///< What the child presses, if a touch of its own: it is locked once the work is done.
  const char* sound;  ///< The node of the looping sound, shown while the work goes on, if it has one.
  std::span<const char* const> tweens;
  std::span<const char* const> glows = {};      ///< Shown at each press, and hidden once the work is done.
  bool endsStep = true;                         ///< Its end raises the step flag.
  std::span<const char* const> heldGlows = {};  ///< Shown at each press, and hidden at each release.
  /// What is held is a tool rubbed over the work, not a touch: a press hides the hint hand, and the end locks
  /// the tool and sends it away.
  bool rubbed = false;
  const char* secondSound = nullptr;  ///< Another looping sound, which goes with the first.
  /// For a row that serves several like things, and is given the one that is held: its parts whose tweens
  /// play with the others, `Hold::kItself` or its children by number.
  std::span<const int> partTweens = {};
  /// Its children, by number, that are shown at each press and hidden once the work is done.
  std::span<const int> partGlows = {};
  /// What is held is a button, drawn pressed (its second sprite frame) while it is held down.
  bool pressedFrame = false;
  /// A node whose children's tweens all play with the others, such as the bubbles of a pot.
  const char* childTweens = nullptr;
};

namespace Hold {

void Press(StepController& view, const HoldWork& work);
void Release(StepController& view, const HoldWork& work);
/// The work is done: it stops, its glows and the hint hand go, and what was held is locked (a tool rubbed
/// goes away).
void End(StepController& view, const HoldWork& work);

/// Among a row's `partTweens`, the held thing itself.
constexpr int kItself = -1;
// The same, on the one of several like things that is held.
void Press(StepController& view, const HoldWork& work, NodeRef held);
void Release(StepController& view, const HoldWork& work, NodeRef held);
void End(StepController& view, const HoldWork& work, NodeRef held);

}  // namespace Hold
