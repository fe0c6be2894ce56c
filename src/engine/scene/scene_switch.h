#pragma once

#include "engine/scene/event.h"

/// Raised when the old scene has gone, before the components of the new one are created.
Event<>& OnSceneLoaded();
/// Raised once the components of the new scene are created, while the game still stands still for the change.
Event<>& OnSceneBuilt();

/// Carries out a `LoadScene` or `LoadSceneAsync` whose frame has come. Called at the frame's end.
void ApplySceneSwitch();
void ResetSceneSwitch();

/// The longest that a change of scene has held up a frame, by the wall clock.
double LongestSceneLoadMs();
/// All the time that changes of scene have held up frames, by the wall clock.
double TotalSceneLoadMs();
