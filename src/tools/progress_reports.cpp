/*
 * Turns each call into an event on the bus, so tools need no reference to the bar. Nodes of the
 * same name share a key, and hiding needs none.
 */
#include "tools/progress_reports.h"

#include "engine/scene/event_bus.h"
#include "shell/widgets/progress_indicator.h"

void ShowProgress(NodeRef key) { EventBus::Dispatch(ProgressIndicator::EVENT_SHOW_PROGRESS, key->name); }

void SetProgress(NodeRef key, float progress) {
  EventBus::Dispatch(ProgressIndicator::EVENT_SET_PROGRESS, key->name, progress);
}

void ReportProgress(NodeRef key, float progress) {
  ShowProgress(key);
  SetProgress(key, progress);
}

void HideProgress() { EventBus::Dispatch(ProgressIndicator::EVENT_HIDE_PROGRESS); }

void ClearProgress(NodeRef key) { EventBus::Dispatch(ProgressIndicator::EVENT_CLEAR_PROGRESS, key->name); }
