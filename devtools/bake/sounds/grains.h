#pragma once

#include "bake/sounds/wave.h"

// Textures of many tiny sounds at scattered times, which filtered noise alone cannot give.
// The same arguments always give the same wave, and it starts with a grain.

/// Bursts of noise that each die away in about `decaySeconds`: sizzling, crunching, sugar, dough.
Wave Crackle(double seconds, double perSecond, double decaySeconds);

/// Drops that start at a pitch in the range and bend upward: pouring, boiling, slurping.
Wave Bubbles(double seconds, double perSecond, double lowHertz, double highHertz);
