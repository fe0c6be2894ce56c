#pragma once

#include <string>

#include "engine/scene/callback.h"

/// What every stand-in network shows for a full-screen ad: a placard in front of everything, which runs for
/// five seconds of real time unless it is closed sooner. `onClosed` runs once.
void ShowAdPlacard(const std::string& caption, Action onClosed);
