/*
 * Reads files whole, and replaces them through a draft that is filled, closed and then renamed
 * over the target, or removed by its destructor if something throws first.
 */
#include "bake/files.h"

#include <fmt/core.h>

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  const Draft draft(file);
  std::ofstream out(draft.File(), std::ios::binary);
  out << bytes;
  // Closing flushes the buffer, so a late failure still shows in the test below.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
  draft.Commit();
}

Draft::Draft(fs::path target) : target_(std::move(target)), file_(target_) {
  std::random_device random;
  file_.replace_filename(
      fmt::format("draft-{:08x}{:08x}{}", random(), random(), target_.extension().string()));
  // A bare file name has no parent path until it is made absolute.
  fs::create_directories(fs::absolute(file_).parent_path());
}

Draft::~Draft() {
  std::error_code ignored;
  fs::remove(file_, ignored);
}

void Draft::Commit() const { fs::rename(file_, target_); }
