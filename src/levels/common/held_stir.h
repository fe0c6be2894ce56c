#pragma once

#include <span>

#include "levels/common/step_controller.h"

/// One phase of a stir that goes on only while the child holds the stirrer over its bowl. A level keeps a
/// table of these, a row a phase. The phase's scene tweens show the work: they play on every frame over the
/// bowl and pause when the stirrer leaves it or is let go, to resume where they stopped. One of them is
/// finite, the longest, and calls the phase's finish handler, which the scene binds by name. The handlers
/// keep a copy of the row, but not of the names that it points to.
struct StirPhase {
  /// Shows frame 1 of its `DisplaySpriteFrames` while it works and 0 otherwise, and plays its own sound once
  /// it starts, unless that is still playing.
  const char* stirrer;
  std::span<const char* const> tweens;
  const char* highlight = nullptr;  ///< Shown once it works, if any; `EndStir` hides it.
  bool hidesHint = true;            ///< The work hides the hint hand.
  /// The stirrer's own scene tween plays with the work, and runs on when it stops until the stir ends.
  bool playsStirrerTween = false;
};

namespace HeldStir {

using DragEvents = StepController::DragEvents;

/// Opens the stirrer, hints from `hintStart` to `hintEnd`, and makes `bowl` one of its targets; let go and
/// home again while the bowl still takes it, it is hinted at again. The phase's handlers join those already
/// bound in code.
DragEvents& Offer(StepController& view, const StirPhase& phase, const NodeOrName& bowl,
                  const Place& hintStart, const Place& hintEnd);
/// The next phase over the same bowl: what is left of the work of `done` stops, and the stirrer's handlers
/// bound in code give way to those of `next`.
void Switch(StepController& view, const StirPhase& done, const StirPhase& next);

/// A frame over the bowl.
void Work(StepController& view, const StirPhase& phase);
/// The stirrer has left the bowl, or been let go.
void Rest(StepController& view, const StirPhase& phase);
/// The phase's work is done: it rests, its highlight goes, and the stirrer is locked where it is.
void End(StepController& view, const StirPhase& phase);
/// The stir is over with this phase: it ends, and the stirrer jumps away as the step goes on.
void Finish(StepController& view, const StirPhase& last);

}  // namespace HeldStir
