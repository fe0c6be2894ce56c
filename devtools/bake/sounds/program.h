#pragma once

#include "bake/files.h"
#include "bake/sounds/words.h"

/// Runs a program from the PATH, with no shell, and returns what it printed on both its streams.
/// Throws if it cannot be started or fails.
std::string RunProgram(const Words& arguments);

/// A temporary file to hand to a program.
Draft ScratchFile(const std::string& extension);
