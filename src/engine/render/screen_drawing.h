#pragma once

#include "engine/render/pixels.h"

/// Draws what the main camera sees into the window and shows it; pass it to `RunFrame`. Between such frames,
/// pictures that will be needed are decoded ahead.
void DrawScreen();

/// What `DrawScreen` would show now, at the size of the reference screen, whatever the window's.
Pixels TakeScreenshot();
