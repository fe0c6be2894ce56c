/*
 * Finds the source files and turns each into jobs, choosing the kind of job by the end of its
 * name. The sources are gathered first, because the sheet library is built from the whole list
 * before the first job is planned.
 */
#include "bake/plan.h"

#include <algorithm>

#include "bake/files.h"
#include "bake/pictures/picture_jobs.h"
#include "bake/sounds/sound_jobs.h"

namespace fs = std::filesystem;

namespace {

void AddSources(const fs::path& root, const fs::path& prefix, std::vector<Source>& sources) {
  const size_t first = sources.size();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
    sources.push_back({entry.path(), prefix / entry.path().lexically_relative(root)});
  }
  // Directory order is unspecified, so the new entries are sorted by name. Starting at `first`
  // leaves those of an earlier root in place ahead of them.
  std::ranges::sort(sources.begin() + first, sources.end(), {}, &Source::name);
}

std::vector<Job> CopyJobs(const Source& source) {
  const std::string bytes = ReadFile(source.file);
  // The bytes are captured by value because the closure outlives this function.
  const auto copy = [bytes](const fs::path& file) {
    WriteFile(file, bytes);
    return std::string();
  };
  return {{.place = {source.file}, .output = source.name, .key = "copy\n" + bytes, .produce = copy}};
}

std::vector<Job> JobsOf(const Source& source, SheetLibrary& sheets) {
  if (source.name.extension() == ".svg") return PictureJobs(sheets.Open(source));
  if (source.name.extension() == ".abc") return TuneJobs(source);
  // The extension of "a.voices.tsv" is just ".tsv", so the end of the whole name is tested. A .tsv
  // file with neither ending is copied as it is.
  if (source.name.string().ends_with(".voices.tsv")) return VoiceJobs(source);
  if (source.name.string().ends_with(".effects.tsv")) return EffectJobs(source);
  return CopyJobs(source);
}

}  // namespace

std::vector<Source> FindSources(const fs::path& content, const fs::path& fixtures) {
  std::vector<Source> sources;
  AddSources(content, "", sources);
  if (fs::exists(fixtures)) AddSources(fixtures, "fixtures", sources);
  return sources;
}

std::vector<Job> PlanJobs(const std::vector<Source>& sources) {
  SheetLibrary sheets(sources);
  std::vector<Job> jobs;
  for (const Source& source : sources) std::ranges::move(JobsOf(source, sheets), std::back_inserter(jobs));
  return jobs;
}
