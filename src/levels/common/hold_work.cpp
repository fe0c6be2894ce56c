/*
 * Switches the sounds, glows, tweens and button frame of a `HoldWork` row on and off with the
 * child's press. `Press` and `Release` may alternate many times; `End` includes a release, then
 * hides the lasting glows and locks what was held. The overloads that take a node add the parts of
 * that one thing and leave the rest to the plain versions.
 */
#include "levels/common/hold_work.h"

#include "engine/tween/scene_tween.h"
#include "painting/display_sprite_frames.h"

namespace Hold {
namespace {

void PlayChildTweens(StepController& view, const HoldWork& work, bool playing) {
  if (!work.childTweens) return;
  for (const NodeRef child : view.Get(work.childTweens)->Children()) {
    // Children without a tween are passed over, so still pictures may sit among the moving ones.
    if (const auto tween = child->Get<SceneTween>()) playing ? tween->Play() : tween->Pause();
  }
}

void ShowPartGlows(const HoldWork& work, NodeRef held, bool shown) {
  for (int child : work.partGlows) held->Child(child)->SetActive(shown);
}

void PlayPartTweens(const HoldWork& work, NodeRef held, bool playing) {
  // A row of {-1, 2} plays the tween of the held node itself and that of its child 2. Each part
  // listed must carry a `SceneTween`, unlike the children above.
  for (int part : work.partTweens) {
    const auto tween = (part == kItself ? held : held->Child(part))->Get<SceneTween>();
    playing ? tween->Play() : tween->Pause();
  }
}

}  // namespace

void Press(StepController& view, const HoldWork& work) {
  if (work.rubbed) view.HideMoveHand();
  if (work.sound) view.Get(work.sound, true);
  if (work.secondSound) view.Get(work.secondSound, true);
  for (const char* glow : work.glows) view.Get(glow, true);
  for (const char* glow : work.heldGlows) view.Get(glow, true);
  view.PlayTweens(work.tweens);
  // `pressedFrame` needs `held` to be set, as the frame is drawn on that node.
  if (work.pressedFrame) view.Get<DisplaySpriteFrames>(work.held)->displayIndex = 1;
  PlayChildTweens(view, work, true);
}

// The `glows` are left showing on purpose of the row: only `heldGlows` go with each release.
void Release(StepController& view, const HoldWork& work) {
  if (work.sound) view.Get(work.sound, false);
  if (work.secondSound) view.Get(work.secondSound, false);
  for (const char* glow : work.heldGlows) view.Get(glow, false);
  view.PauseTweens(work.tweens);
  if (work.pressedFrame) view.Get<DisplaySpriteFrames>(work.held)->displayIndex = 0;
  PlayChildTweens(view, work, false);
}

void End(StepController& view, const HoldWork& work) {
  // Work can finish while it is still held down, so the release is done here and need not have
  // come before.
  Release(view, work);
  for (const char* glow : work.glows) view.Get(glow, false);
  view.HideMoveHand();
  // A rubbed tool is locked and sent away, a plain touch is only locked, and a row without `held`
  // locks nothing here.
  if (work.held && work.rubbed) {
    view.ClearSpriteDragAndCollider(work.held);
    view.ToolJumpAway(work.held);
  } else if (work.held) {
    view.ClearSpriteTouchAndCollider(work.held);
  }
  // Last, so the step goes on only after the work is switched off.
  if (work.endsStep) view._canGo = true;
}

void Press(StepController& view, const HoldWork& work, NodeRef held) {
  Press(view, work);
  ShowPartGlows(work, held, true);
  PlayPartTweens(work, held, true);
}

// The part glows stay lit between presses; `End` hides them.
void Release(StepController& view, const HoldWork& work, NodeRef held) {
  Release(view, work);
  PlayPartTweens(work, held, false);
}

void End(StepController& view, const HoldWork& work, NodeRef held) {
  PlayPartTweens(work, held, false);
  ShowPartGlows(work, held, false);
  // Locks the node that was passed in, which the row's own `held` need not name.
  view.ClearSpriteTouchAndCollider(held);
  End(view, work);
}

}  // namespace Hold
