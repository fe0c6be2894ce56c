/*
 * Holds three flags for the whole process, which start false and which ResetRunState clears
 * together.
 */
#include "engine/core/run_state.h"

namespace {

bool isQuitRequested = false;
bool isDebugRun = false;
bool isScriptedRun = false;

}  // namespace

// The request stays set until ResetRunState, so asking twice changes nothing.
void RequestQuit() { isQuitRequested = true; }
bool IsQuitRequested() { return isQuitRequested; }

bool IsDebugRun() { return isDebugRun; }
void SetDebugRun(bool debug) { isDebugRun = debug; }

bool IsScriptedRun() { return isScriptedRun; }
void SetScriptedRun(bool scripted) { isScriptedRun = scripted; }

void ResetRunState() { isQuitRequested = isScriptedRun = isDebugRun = false; }
