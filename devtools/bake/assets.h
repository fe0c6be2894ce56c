#pragma once

#include <vector>

#include "bake/job.h"

/// Makes the assets folder hold the jobs' outputs and indexes, and nothing that only an earlier run made.
/// If a job fails the folder is left as it was. Returns how many results the store did not have yet.
int UpdateAssets(const std::vector<Job>& jobs, const std::filesystem::path& assets,
                 const std::filesystem::path& store);
