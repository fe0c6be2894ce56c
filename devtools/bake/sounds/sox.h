#pragma once

#include <filesystem>

#include "bake/sounds/wave.h"
#include "bake/sounds/words.h"

// SoX does all reading, writing and filtering, with its noise seeded alike on every run.
// Each of these throws if SoX refuses an effect or has to clip.

/// Any sound file, converted to that many channels.
Wave LoadWave(const std::filesystem::path& file, int channels);

/// In the format that the extension names.
void SaveWave(const Wave& wave, const std::filesystem::path& file);

/// The result of a SoX "synth ..." command, in mono.
Wave Synthesize(const Words& synth);

/// The wave after a chain of SoX effects. It is turned down first to leave them room, and not up again.
Wave Filter(Wave wave, const Words& effects);
