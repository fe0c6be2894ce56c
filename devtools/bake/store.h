#pragma once

#include "bake/job.h"

/// What a job made.
struct Result {
  std::filesystem::path file;  ///< In the store.
  std::string columns;
  bool fresh = false;  ///< Made just now.
};

/// Finds the job's result in the store, a folder of files named by the hash of their key, or makes it there.
/// Any number of threads and processes may use one store at once.
Result FetchOrProduce(const Job& job, const std::filesystem::path& store);
