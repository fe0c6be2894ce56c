/*
 * Turns a stirrer's drag events into work that runs only over the bowl. `Offer` opens the drag and
 * binds a `StirPhase` to it, so that hovering calls `Work`, and dropping or leaving calls `Rest`.
 * `Switch` rebinds the handlers to another phase, while `End` stops a phase for good and `Finish`
 * also lets the step go on.
 */
#include "levels/common/held_stir.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/scene_tween.h"
#include "input/sprite_drag_hover_listener.h"
#include "painting/display_sprite_frames.h"

namespace HeldStir {
namespace {

void Bind(StepController& view, DragEvents& events, const StirPhase& phase) {
  StepController* const controller = &view;
  // The row is captured by value, so it may be a temporary; the names and the span it points to
  // must outlive the listeners.
  events.OnHoverInEvent.Add(view.Bind([controller, phase](NodeRef, NodeRef) { Work(*controller, phase); }));
  events.OnDropEvent.Add(view.Bind([controller, phase](NodeRef) { Rest(*controller, phase); }));
  events.OnHoverExitEvent.Add(view.Bind([controller, phase](NodeRef, NodeRef) { Rest(*controller, phase); }));
}

void ShowFrame(StepController& view, const StirPhase& phase, int frame) {
  view.Get<DisplaySpriteFrames>(phase.stirrer)->displayIndex = frame;
}

}  // namespace

DragEvents& Offer(StepController& view, const StirPhase& phase, const NodeOrName& bowl,
                  const Place& hintStart, const Place& hintEnd) {
  DragEvents& events = view.OfferRub(phase.stirrer, bowl, hintStart, hintEnd);
  Bind(view, events, phase);
  return events;
}

void Switch(StepController& view, const StirPhase& done, const StirPhase& next) {
  // Pauses only the scene tweens of `done`: its highlight and the stirrer's own tween are left as
  // they are, unlike in `End`.
  view.PauseTweens(done.tweens);
  DragEvents& events = view.Get<SpriteDragHoverListener>(next.stirrer)->callBack;
  // Clears every listener added in code, the level's own included, so a level that still needs one
  // adds it again after the switch.
  events.OnHoverInEvent.RemoveAllListeners();
  events.OnDropEvent.RemoveAllListeners();
  events.OnHoverExitEvent.RemoveAllListeners();
  Bind(view, events, next);
}

void Work(StepController& view, const StirPhase& phase) {
  const NodeRef stirrer = view.Get(phase.stirrer);
  if (phase.playsStirrerTween) stirrer->Get<SceneTween>()->Play();
  // This runs on each frame over the bowl, so without the `IsPlaying` test the sound would start
  // over every frame.
  if (const auto sound = stirrer->Get<AudioSource>(); sound && !sound->IsPlaying()) sound->Play();
  if (phase.hidesHint) view.HideMoveHand();
  if (phase.highlight) view.Get(phase.highlight, true);
  ShowFrame(view, phase, 1);
  view.PlayTweens(phase.tweens);
}

// The sound and the stirrer's own tween are not stopped here, and repeating the call is harmless
// when a drop and an exit both arrive.
void Rest(StepController& view, const StirPhase& phase) {
  ShowFrame(view, phase, 0);
  view.PauseTweens(phase.tweens);
}

void End(StepController& view, const StirPhase& phase) {
  Rest(view, phase);
  if (phase.playsStirrerTween) view.Get<SceneTween>(phase.stirrer)->Pause();
  if (phase.highlight) view.Get(phase.highlight, false);
  view.ClearSpriteDragAndCollider(phase.stirrer);
}

void Finish(StepController& view, const StirPhase& last) {
  End(view, last);
  view.DoneWith(last.stirrer);
}

}  // namespace HeldStir
