#pragma once

#include <string>
#include <vector>

#include "engine/scene/callback.h"

/// Starts a program from the search path with these arguments, never through a shell. In a later frame,
/// `onEnded` hears whether it ran and succeeded. A scripted run starts nothing, and so hears of a failure.
void RunOutsideProgram(std::vector<std::string> command, Callback<bool> onEnded);
