/*
 * Gives effects their timing. `delayShow` and `delayDisAppear` call the virtual `show` and
 * `disAppear` at once or from a routine, and a broadcast on the event bus, heard between
 * `OnEnable` and `OnDisable`, starts the disappearing of those that have `showDisAppearEffect`
 * set.
 */
#include "popups/effects/effect.h"

#include "engine/scene/event_bus.h"
#include "engine/scene/wiring.h"

namespace {

constexpr float kNoDelay = 0.01f;

}  // namespace

COMPONENT(Effect, Component) {
  FIELD(effectTarget, autoShow, delay, showDisAppearEffect, disappearDelay);
  METHOD(show, disAppear, delayShow, delayDisAppear);
  wiring.Method("DisAppearUI", [](Effect&) { Effect::DisAppearUI(); });
}

void Effect::DisAppearUI() { EventBus::Dispatch(EVENT_UI_DISAPPEAR_EFFECT); }

void Effect::OnDisAppear() {
  if (showDisAppearEffect) delayDisAppear(disappearDelay);
}

void Effect::delayShow(float time) {
  if (time <= kNoDelay) return show();
  if (IsRunning()) StartRoutine(After(time, &Effect::show));
}

void Effect::delayDisAppear(float time) {
  if (time <= kNoDelay) return disAppear();
  StartRoutine(After(time, &Effect::disAppear));
}

void Effect::OnEnable() { EventBus::Add(EVENT_UI_DISAPPEAR_EFFECT, Bind(&Effect::OnDisAppear)); }

void Effect::OnDisable() { EventBus::Remove(EVENT_UI_DISAPPEAR_EFFECT, this); }

// Calling a virtual method through a member pointer still reaches the subclass's override, so
// passing `&Effect::show` is enough.
Routine Effect::After(float time, void (Effect::*animation)()) {
  co_await Seconds(time);
  (this->*animation)();
}
