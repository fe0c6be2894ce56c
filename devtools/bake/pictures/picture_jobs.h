#pragma once

#include "bake/pictures/sheet_library.h"

/// One job for each picture of the sheet: its file, and its row in pictures/index.tsv.
std::vector<Job> PictureJobs(const Sheet& sheet);
