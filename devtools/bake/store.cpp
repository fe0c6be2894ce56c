/*
 * Keeps job results on disk under the SHA-1 of the job's key, and runs a job only when its output
 * or its row of columns is absent.
 */
#include "bake/store.h"

#include <glib.h>

#include "bake/files.h"

namespace fs = std::filesystem;

namespace {

std::string Hash(const std::string& key) {
  g_autofree char* hex =
      g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(key.data()), key.size());
  return hex;
}

std::string Produce(const Job& job, const fs::path& file) try {
  const Draft draft(file);
  std::string columns = job.produce(draft.File());
  draft.Commit();
  return columns;
} catch (const BakeError&) {
  throw;
} catch (const std::exception& error) {
  throw BakeError(job.place, error.what());
}

}  // namespace

Result FetchOrProduce(const Job& job, const fs::path& store) {
  const std::string hash = Hash(job.key);
  const fs::path file = store / hash.substr(0, 2) / (hash + job.output.extension().string());
  const fs::path row = file.string() + ".row";
  const bool fresh = !fs::exists(row) || !fs::exists(file);
  // The argument runs first, so the output is committed before its row is written. A job that
  // throws writes no row and is made again next time.
  if (fresh) WriteFile(row, Produce(job, file));
  return {file, ReadFile(row), fresh};
}
