#pragma once

#include "playtest/script.h"

class Stage;

/// Checks the form of every line, then carries them out. Throws `PlayFailure` with the file and line.
void PlayScript(const std::vector<ScriptLine>& lines, Stage& stage);
