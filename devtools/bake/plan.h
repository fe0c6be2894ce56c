#pragma once

#include <vector>

#include "bake/job.h"

/// The files under `content`, then those under `fixtures` with the prefix "fixtures/", in name order.
/// Hidden files are skipped, and `fixtures` need not exist.
std::vector<Source> FindSources(const std::filesystem::path& content,
                                const std::filesystem::path& fixtures = {});

/// The jobs that the sources call for. Throws BakeError at the first fault.
std::vector<Job> PlanJobs(const std::vector<Source>& sources);
