/*
 * Counts pause and resume events while enabled, and calls the hooks only when the count leaves
 * zero or returns to it. Two nested dialogs take it through 1, 2, 1, 0, which gives one pause and
 * one resume.
 */
#include "shell/widgets/director.h"

#include "engine/scene/event_bus.h"
#include "engine/scene/wiring.h"

COMPONENT(Director, Component) { METHOD(OnPause, OnResume); }

void Director::OnEnable() {
  EventBus::Add<>(EVENT_PAUSE, Bind(&Director::_OnPause));
  EventBus::Add<>(EVENT_RESUME, Bind(&Director::_OnResume));
}

void Director::OnDisable() {
  EventBus::Remove<>(EVENT_PAUSE, this);
  EventBus::Remove<>(EVENT_RESUME, this);
}

void Director::_OnPause() {
  if (++_pauseCount == 1) OnDirectorPause();
}

void Director::_OnResume() {
  if (--_pauseCount == 0) OnDirectorResume();
}
