#pragma once

#include "engine/render/render_texture.h"

/// Draws what the main camera sees into the window and shows it; pass it to `RunFrame`. Between such frames,
/// pictures that will be needed are decoded ahead.
void DrawScreen();

/// What `DrawScreen` would show now, at the size of the reference screen, whatever the window's.
Pixels TakeScreenshot();
/// The same, kept by OpenGL: drawing it costs about what a frame does, and reading it back may wait.
RenderTexturePtr DrawScreenshot();
