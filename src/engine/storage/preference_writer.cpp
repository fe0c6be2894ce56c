#include "engine/storage/preference_writer.h"

#include "engine/storage/replace_file.h"

void PreferenceWriter::Write(std::filesystem::path file, PreferenceMap values) {
  const std::lock_guard lock(mutex_);
  waiting_ = Snapshot{std::move(file), std::move(values)};
  if (isWriting_) return;
  isWriting_ = true;
  // A thread that has finished has nothing left to do but return, so this join is at once.
  if (thread_.joinable()) thread_.join();
  thread_ = std::thread(&PreferenceWriter::Work, this);
}

void PreferenceWriter::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !isWriting_; });
  // No thread is left behind, so that a process may fork with none holding a lock.
  if (thread_.joinable()) thread_.join();
}

std::vector<PreferenceWriter::Failure> PreferenceWriter::TakeFailures() {
  const std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

void PreferenceWriter::Work() {
  std::unique_lock lock(mutex_);
  while (waiting_) {
    const Snapshot snapshot = std::move(*std::exchange(waiting_, std::nullopt));
    lock.unlock();
    const std::error_code error = ReplaceFile(snapshot.file, FormatPreferences(snapshot.values));
    lock.lock();
    if (error) failures_.push_back({snapshot.file, error});
  }
  isWriting_ = false;
  idle_.notify_all();
}
