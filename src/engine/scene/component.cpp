/*
 * Passes a component's enabling on to Lifecycle and its routines to Scheduler.
 */
#include "engine/routine/scheduler.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/wiring.h"

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before attachment only the flag is stored; Node::Attach refreshes later.
  if (node_) Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // A disabled component may still start one.
  if (node_->IsActive() && !destroyed_) return Scheduler::Start(this, std::move(routine));
  Log("a routine was not started on the inactive node " + node_->Path());
  return {};
}

void Component::StopAllRoutines() { Scheduler::StopOwnedBy(*this); }

COMPONENT(Component, Object) { wiring.Property("enabled", &Component::IsEnabled, &Component::SetEnabled); }
