#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

/// The master volume, 0 to 1, which scales every source.
float ListenerVolume();
void SetListenerVolume(float volume);

/// Plays one clip at a time, and stops when it is disabled or its node deactivated. In a scene: `AudioSource:
/// vocal/4`. Its state follows the engine's real-time clock and never the device, so time scale 0 does not
/// hold it.
class AudioSource : public Component {
 public:
  /// A change takes effect at the next `Play`.
  AudioClip clip;
  bool loop = false;
  float volume = 1;
  /// Starts the clip, after `delay` seconds, whenever the source becomes enabled and active.
  bool playWhileActive = true;
  float delay = 0;

  /// A paused source continues; any other starts its clip from the beginning.
  void Play();
  /// Starts the clip from the beginning once `seconds` have passed.
  void PlayDelayed(float seconds);
  void Pause();
  void Stop();

  /// True also during a delay; false while paused.
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  bool HasReachedEnd() const;
  void BeginNextLap();
  void KeepVoiceInStep();

  AudioClip current_;
  /// The moment at which the clip's present lap begins, or began.
  double lapStart_ = 0;
  std::optional<double> pausedAt_;
  std::optional<Voice> voice_;
};
