/*
 * Brings the assets folder in line with a list of jobs. The results are first fetched or made in
 * the store, in parallel, and a failure there ends the run before the folder is touched. Then
 * files of the last run that no job names any more are removed, changed results are copied in, and
 * the indexes are written.
 */
#include "bake/assets.h"

#include <fstream>
#include <map>
#include <set>

#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/store.h"

namespace fs = std::filesystem;

namespace {

/// Lists the files of the last run, so that only files the bake made are ever removed.
constexpr char kManifest[] = ".baked";

std::set<fs::path> FilesOf(const std::vector<Job>& jobs) {
  std::set<fs::path> files;
  for (const Job& job : jobs) {
    // Outputs are delivered in parallel, so two jobs with the same one would race for the file. An
    // index may recur, as many jobs can share it.
    if (!files.insert(job.output).second)
      throw BakeError(job.place, job.output.string() + " is defined twice");
    if (!job.index.empty()) files.insert(job.index);
  }
  return files;
}

void RemoveAllBut(const std::set<fs::path>& files, const fs::path& assets) {
  // Without a manifest the stream fails to open, and nothing is removed.
  std::ifstream last(assets / kManifest);
  for (std::string file; std::getline(last, file);) {
    if (!files.contains(file)) fs::remove(assets / file);
  }
  std::string manifest;
  for (const fs::path& file : files) manifest += file.string() + "\n";
  // Written before anything is delivered, so a run that stops halfway has already listed the files
  // it copied.
  WriteFile(assets / kManifest, manifest);
}

// A copy is stamped with the time of the stored file, which is how the next run recognises it.
void Deliver(const fs::path& stored, const fs::path& output) {
  const auto stamp = fs::last_write_time(stored);
  if (fs::exists(output) && fs::last_write_time(output) == stamp &&
      fs::file_size(output) == fs::file_size(stored)) {
    return;
  }
  const Draft draft(output);
  fs::copy_file(stored, draft.File());
  fs::last_write_time(draft.File(), stamp);
  draft.Commit();
}

void WriteIndexes(const std::vector<Job>& jobs, const std::vector<Result>& results, const fs::path& assets) {
  std::map<fs::path, std::string> indexes;
  for (size_t i = 0; i < jobs.size(); ++i) {
    // Rows follow the order of the jobs, whichever thread finished first.
    if (!jobs[i].index.empty()) indexes[jobs[i].index] += jobs[i].name + "\t" + results[i].columns + "\n";
  }
  for (const auto& [index, rows] : indexes) WriteFile(assets / index, rows);
}

}  // namespace

int UpdateAssets(const std::vector<Job>& jobs, const fs::path& assets, const fs::path& store) {
  const std::set<fs::path> files = FilesOf(jobs);
  std::vector<Result> results(jobs.size());
  ForEachInParallel(jobs.size(), [&](size_t i) { results[i] = FetchOrProduce(jobs[i], store); });
  RemoveAllBut(files, assets);
  ForEachInParallel(jobs.size(), [&](size_t i) { Deliver(results[i].file, assets / jobs[i].output); });
  WriteIndexes(jobs, results, assets);
  return std::ranges::count(results, true, &Result::fresh);
}
