// Sounds at full volume, which a scene may leave unset. A clip wins over its path, and with neither nothing
// is played.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

class AudioSource;

/// None when nothing is played.
Ref<AudioSource> PlayEffect(std::string_view path, float delay = 0);
void PlayEffect(const AudioClip& clip, std::string_view path);

/// Gives the music's id; empty when there is nothing to play.
std::string PlayMusic(const AudioClip& clip, const std::string& path, bool isLoop);
inline void StartLoop(const std::string& path) { PlayMusic({}, path, true); }

// A loop outlives its scene, so whoever starts one stops it. These are safe while the game shuts down.
void StopLoop(const std::string& path);
void StopLoopById(const std::string& id);

/// A loop that ends at the latest with this object.
class LoopedSound {
 public:
  LoopedSound() = default;
  LoopedSound(const LoopedSound&) = delete;
  LoopedSound& operator=(const LoopedSound&) = delete;
  ~LoopedSound() { Stop(); }

  void Start(const std::string& path);
  /// Does nothing unless it was started, as another object may be playing the same sound.
  void Stop();

 private:
  std::string path_;
};
