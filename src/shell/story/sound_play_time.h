#pragma once

#include "engine/audio/audio_source.h"

/// Plays a clip on its node's audio source after a wait: once, after which it removes itself, or
/// periodically.
class SoundPlayTime : public Component {
 public:
  AudioClip sound01;
  Ref<AudioSource> audioSource;  ///< The node's own, taken at the start.
  bool playOnAwake = false;      ///< Plays at the start, without the wait.
  bool loopCheck = false;        ///< Plays again every `loopWaitTime`.
  bool manualPlay = false;       ///< Plays only through `ManualPlay`.
  bool flag = false;             ///< Holds the timed plays back.
  float waitTime = 1;
  float loopWaitTime = 0;
  float timer = 0;     ///< Seconds since the start.
  float loopTime = 0;  ///< Seconds to the next play.

  /// In manual mode only: after `waitTime`, or at once if the source is one that plays by itself.
  void ManualPlay();

 private:
  void OnStart() override;
  void Update() override;

  Routine DelayCall();
  void Play();
  void PlayAndRearm();
};
