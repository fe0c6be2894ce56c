#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/mixer.h"

/// Holds the sound device open, and works its mixer on a thread of its own so that no frame waits for
/// decoding. Without a speaker, or without a device, the game runs the same and is silent.
class Speaker {
 public:
  using Command = std::function<void(Mixer&)>;

  Speaker();
  ~Speaker();

  /// Queues `command` for the open speaker, if there is one.
  static void Send(Command command);
  /// Queues the start of a sound. Gives no voice if no speaker is open.
  static VoiceId Start(VoiceRequest request);

  /// Logs the files that could not be played since the last call.
  void LogFailures();

 private:
  void Work();
  /// Waits for one.
  Command NextCommand();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Command> commands_;
  std::vector<std::string> failures_;
  bool closing_ = false;
  VoiceId lastVoice_ = 0;
  std::thread worker_;
};
