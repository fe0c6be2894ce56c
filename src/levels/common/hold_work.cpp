#include "levels/common/hold_work.h"

#include "engine/tween/scene_tween.h"

namespace Hold {
namespace {

void ShowSounds(StepController& view, const HoldWork& work, bool shown) {
  if (work.sound) view.Get(work.sound, shown);
  if (work.secondSound) view.Get(work.secondSound, shown);
}

void ShowGlows(StepController& view, const HoldWork& work, bool shown) {
  for (const char* glow : work.glows) view.Get(glow, shown);
}

void ShowHeldGlows(const HoldWork& work, NodeRef held, bool shown) {
  for (int child : work.heldGlows) held->Child(child)->SetActive(shown);
}

void PlayHeldTweens(const HoldWork& work, NodeRef held, bool playing) {
  for (int part : work.heldTweens) {
    const auto tween = (part == kItself ? held : held->Child(part))->Get<SceneTween>();
    playing ? tween->Play() : tween->Pause();
  }
}

}  // namespace

void Press(StepController& view, const HoldWork& work) {
  if (work.rubbed) view.HideMoveHand();
  ShowSounds(view, work, true);
  ShowGlows(view, work, true);
  for (const char* glow : work.fingerGlows) view.Get(glow, true);
  view.PlayTweens(work.tweens);
}

void Release(StepController& view, const HoldWork& work) {
  ShowSounds(view, work, false);
  if (work.glowsOnlyWhileHeld) ShowGlows(view, work, false);
  for (const char* glow : work.fingerGlows) view.Get(glow, false);
  view.PauseTweens(work.tweens);
}

void End(StepController& view, const HoldWork& work) {
  Release(view, work);
  ShowGlows(view, work, false);
  view.HideMoveHand();
  if (work.held && work.rubbed) {
    view.ClearSpriteDragAndCollider(work.held);
    view.ToolJumpAway(work.held);
  } else if (work.held) {
    view.ClearSpriteTouchAndCollider(work.held);
  }
  if (work.endsStep) view._canGo = true;
}

void Press(StepController& view, const HoldWork& work, NodeRef held) {
  Press(view, work);
  ShowHeldGlows(work, held, true);
  PlayHeldTweens(work, held, true);
}

void Release(StepController& view, const HoldWork& work, NodeRef held) {
  Release(view, work);
  PlayHeldTweens(work, held, false);
}

void End(StepController& view, const HoldWork& work, NodeRef held) {
  PlayHeldTweens(work, held, false);
  ShowHeldGlows(work, held, false);
  view.ClearSpriteTouchAndCollider(held);
  End(view, work);
}

void Hover(StepController& view, const HoldWork& work) {
  Press(view, work);
  view.HideMoveHand();
}

}  // namespace Hold
