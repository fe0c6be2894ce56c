#pragma once

#include <string>

#include "bake/sounds/wave.h"

/// The words in the game's one voice: Festival's slt, a little slow and bright.
Wave Speak(const std::string& words);
