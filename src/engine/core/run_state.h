#pragma once

/// Asks the app to save and close after this frame.
void RequestQuit();
bool IsQuitRequested();

/// Whether the game was started with `--debug`, which switches on what only developers should meet.
bool IsDebugRun();
void SetDebugRun(bool debug);

/// Whether `playtest` is playing, under which no outside program may be started.
bool IsScriptedRun();
void SetScriptedRun(bool scripted);

void ResetRunState();
