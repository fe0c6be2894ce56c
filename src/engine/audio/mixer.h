#pragma once

#include <array>
#include <filesystem>

#include "engine/audio/voice.h"

struct Mix_Chunk;
struct _Mix_Music;

struct VoiceRequest {
  std::filesystem::path file;
  bool isLong = false;
  bool loops = false;
  float volume = 1;
};

/// The channels of the open sound device. A long sound is streamed if the one stream is free; any other is
/// decoded when it starts and let go when it ends. Calls may be slow, and ignore a voice that has ended.
class Mixer {
 public:
  Mixer();
  Mixer(const Mixer&) = delete;
  ~Mixer();

  /// False if the file cannot be decoded. With every channel busy, the sound is dropped.
  bool Start(VoiceId voice, const VoiceRequest& request);
  void Stop(VoiceId voice);
  void SetVolume(VoiceId voice, float volume);
  void SetPaused(VoiceId voice, bool paused);
  /// Holds every voice, apart from their own pauses.
  void SetSuspended(bool suspended);

 private:
  static constexpr int kChannels = 32;
  static constexpr int kStream = kChannels;

  struct Slot {
    VoiceId voice = 0;
    bool paused = false;
    Mix_Chunk* decoded = nullptr;
    _Mix_Music* stream = nullptr;
  };

  int SlotOf(VoiceId voice) const;
  bool Load(int slot, const std::filesystem::path& file);
  void Release(int slot);
  void ReleaseEnded();
  void ApplyPause(int slot);

  std::array<Slot, kChannels + 1> slots_;
  bool suspended_ = false;
};
