/*
 * Turns presses, releases and clicks into events, a scale animation and a sound. Each handler
 * first asks `CheckEnable`, so a locked control stays silent and still.
 */
#include "input/ui_touch_scale.h"

#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/control.h"
#include "shell/audio_manager.h"

COMPONENT(UITouchScale, Component) {
  FIELD(target, changeScale, during, animable, onlyScale, baseScale);
  FIELD(onTouchDown, onTouchUp, onTouchClick, clickSound, downPlaySound);
  METHOD(Anim, OnDownBarrier);
}

bool UITouchScale::CheckEnable() const {
  // With no control on the target this holds for an empty list, and only the component's own state
  // counts.
  return IsEnabled() && std::ranges::all_of(Target()->GetAll<Control>(), [](Ref<Control> control) {
           return control->IsEnabled() && control->interactable;
         });
}

void UITouchScale::Anim() {
  const NodeRef node = Target();
  if (onlyScale) {
    // With the defaults it grows from 0.8 to 0.912 and returns, a quarter of a second each way.
    Sequence()
        .Append(Scale(node, baseScale * (1 + changeScale), during / 2))
        .Append(Scale(node, baseScale, during / 2));
    return;
  }
  // On a node mirrored in one axis the x share changes sign too, so that it still gets wider
  // first: -0.8 goes to -0.94 while y goes from 0.8 to 0.66.
  const bool isMirrored = baseScale.x * baseScale.y <= 0;
  const Vec2 squash(isMirrored ? -changeScale : changeScale, -changeScale);
  // Wide and flat, then narrow and tall, then at rest. The parts add up to five sixths of
  // `during`.
  Sequence()
      .Append(Scale(node, baseScale + squash, during / 4))
      .Append(Scale(node, baseScale - squash, during / 4))
      .Append(Scale(node, baseScale, during / 3));
}

void UITouchScale::OnDownBarrier() {
  Log("111111");
  AudioManager::Instance()->PlaySoundEffect("vocal/wrong");
  // Needs a first child that carries particles.
  GetNode()->Child(0)->Get<Particles>()->Play();
}

void UITouchScale::OnPointerDown(PointerEvent&) {
  if (!CheckEnable()) return;
  onTouchDown();
  if (animable) Anim();
  if (downPlaySound) PlayClickSound();
}

void UITouchScale::OnPointerUp(PointerEvent&) {
  if (CheckEnable()) onTouchUp();
}

void UITouchScale::OnPointerClick(PointerEvent&) {
  if (!CheckEnable()) return;
  // The press has already played the sound if `downPlaySound` is set, so one tap sounds once.
  if (!downPlaySound) PlayClickSound();
  onTouchClick();
}

void UITouchScale::PlayClickSound() {
  if (!clickSound.empty()) AudioManager::Instance()->PlaySoundEffect(clickSound);
}
