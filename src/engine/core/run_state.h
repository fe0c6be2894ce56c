#pragma once

/// Asks the app to save and close after this frame.
void RequestQuit();
bool IsQuitRequested();

/// Whether the game was started with `--debug`, which switches on what only developers should meet.
bool IsDebugRun();
void SetDebugRun(bool debug);

void ResetRunState();
