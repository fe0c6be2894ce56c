#include "levels/common/hold_work.h"

namespace Hold {

void Press(StepController& view, const HoldWork& work) {
  if (work.rubbed) view.HideMoveHand();
  if (work.sound) view.Get(work.sound, true);
  for (const char* glow : work.glows) view.Get(glow, true);
  for (const char* glow : work.heldGlows) view.Get(glow, true);
  view.PlayTweens(work.tweens);
}

void Release(StepController& view, const HoldWork& work) {
  if (work.sound) view.Get(work.sound, false);
  for (const char* glow : work.heldGlows) view.Get(glow, false);
  view.PauseTweens(work.tweens);
}

void End(StepController& view, const HoldWork& work) {
  Release(view, work);
  for (const char* glow : work.glows) view.Get(glow, false);
  view.HideMoveHand();
  if (work.held && work.rubbed) {
    view.ClearSpriteDragAndCollider(work.held);
    view.ToolJumpAway(work.held);
  } else if (work.held) {
    view.ClearSpriteTouchAndCollider(work.held);
  }
  if (work.endsStep) view._canGo = true;
}

}  // namespace Hold
