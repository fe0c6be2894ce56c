#pragma once

#include "engine/render/window.h"

class Application;

/// Opens the game's window. Throws `WindowError`.
Window& OpenGameWindow(bool fullscreen);

/// Plays in real time, with sound, until a quit is requested. A minimised game stands still.
/// Throws `GameError` when the first scene cannot be loaded.
void RunMainLoop(Application& application, Window& window);
