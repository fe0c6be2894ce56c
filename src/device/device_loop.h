#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/callback.h"

/// Runs the action in the next frame, whatever the time scale and the scene. Actions keep their order.
void PostToMainLoop(Action action);

/// Starts a routine that no change of scene stops.
void StartDeviceRoutine(Routine routine);
