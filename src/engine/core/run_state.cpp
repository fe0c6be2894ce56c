#include "engine/core/run_state.h"

namespace {

bool isQuitRequested = false;
bool isDebugRun = false;

}  // namespace

void RequestQuit() { isQuitRequested = true; }
bool IsQuitRequested() { return isQuitRequested; }

bool IsDebugRun() { return isDebugRun; }
void SetDebugRun(bool debug) { isDebugRun = debug; }

void ResetRunState() { isQuitRequested = isDebugRun = false; }
