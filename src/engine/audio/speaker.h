#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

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

  /// Logs what failed since the last call: the opening of the device, or the files that could not be played.
  void LogFailures();

 private:
  using Failure = std::pair<LogLevel, std::string>;

  void Work();
  /// Tells why the sound cannot be heard, if it cannot.
  std::string Open();
  void Fail(Failure failure);
  /// Waits for one. Null once the speaker is closing and every command queued before has been taken.
  Command NextCommand();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Command> commands_;
  std::vector<Failure> failures_;
  bool closing_ = false;
  VoiceId lastVoice_ = 0;
  std::thread worker_;
};
