/*
 * Writes each PNG in a task of its own and passes on a failed write when the task is collected.
 */
#include "playtest/shot_writer.h"

#include "playtest/script.h"

namespace {

void Write(Pixels shot, std::filesystem::path file) {
  std::filesystem::create_directories(file.parent_path());
  if (!shot.SavePng(file)) throw PlayFailure("cannot write " + file.string());
}

}  // namespace

void ShotWriter::Save(Pixels shot, const std::filesystem::path& file) {
  // Keeps two tasks from writing one file at once.
  if (saving_.contains(file)) Wait();
  saving_[file] = std::async(std::launch::async, Write, std::move(shot), file);
}

void ShotWriter::Wait() {
  for (auto& [file, saved] : std::exchange(saving_, {})) saved.get();
}
