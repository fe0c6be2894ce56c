#pragma once

#include <vector>

#include "bake/job.h"

// Each gives one job a sound, which makes sounds/NAME.ogg and lists its seconds in sounds/index.tsv.
// The formats are in docs/sounds.md.

/// A *.voices.tsv table.
std::vector<Job> VoiceJobs(const Source& source);

/// An *.effects.tsv table.
std::vector<Job> EffectJobs(const Source& source);

/// An *.abc tune.
std::vector<Job> TuneJobs(const Source& source);
