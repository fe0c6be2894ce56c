#pragma once

#include <stdexcept>
#include <string>

#include "bake/sounds/wave.h"

/// A tune as FluidSynth plays it with the TimGM6mb sound font.
struct Performance {
  Wave wave;       ///< Goes on until the last note has died away.
  double seconds;  ///< The written length, to the nearest quarter note, at the first tempo.
};

/// A fault in ABC text. Warnings count, since a short bar throws a loop out of step.
struct AbcError : std::runtime_error {
  AbcError(long line, const std::string& message) : std::runtime_error(message), line(line) {}
  long line;
};

/// Plays one tune in ABC notation.
Performance PlayAbc(const std::string& abc, int channels);

/// Plays ABC notes on a named instrument, in mono. A note without a length lasts `step` seconds.
Wave PlayNotes(const std::string& instrument, double step, const std::string& notes);
