#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/storage/preference_text.h"

/// Writes whole preference files on a thread beside the frames, one at a time and in the order asked. Each
/// file holds every value, so one asked while another is being written replaces any still waiting. The thread
/// lives while there is something to write.
class PreferenceWriter {
 public:
  struct Failure {
    std::filesystem::path file;
    std::error_code error;
  };

  PreferenceWriter() = default;
  PreferenceWriter(const PreferenceWriter&) = delete;
  /// Waits for the writes asked.
  ~PreferenceWriter() { Wait(); }

  void Write(std::filesystem::path file, PreferenceMap values);
  /// Until every write asked so far is done.
  void Wait();
  /// The writes that failed since the last call, in order.
  std::vector<Failure> TakeFailures();

 private:
  struct Snapshot {
    std::filesystem::path file;
    PreferenceMap values;
  };

  void Work();

  std::mutex mutex_;
  std::condition_variable idle_;
  std::optional<Snapshot> waiting_;
  std::vector<Failure> failures_;
  bool isWriting_ = false;
  std::thread thread_;
};
