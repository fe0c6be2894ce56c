#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

/// The game's one sound service: effects, music tracks and the background channel. Each effect and track is a
/// child of the holder "[AudioManager]", and plays on across a change of scene.
class AudioManager : public Component {
 public:
  static Ref<AudioManager> Instance();

  /// The master volume, 0 to 1.
  float Volume() const { return ListenerVolume(); }
  void SetVolume(float volume) { SetListenerVolume(volume); }

  /// None when the game is muted or the sound is missing.
  Ref<AudioSource> PlaySoundEffect(std::string_view resourcePath, float volume = 1, float delay = 0);
  Ref<AudioSource> PlaySoundEffect(const AudioClip& clip, float volume = 1, float delay = 0);
  /// Gives the seconds until the callback, which comes even if the game is muted or the effect stopped.
  /// A missing sound is logged, gives 0 and calls back in the next frame.
  float PlaySoundEffectWithCallBack(std::string_view resourcePath, float volume = 1, float delay = 0,
                                    Action callBack = {});
  float PlaySoundEffectWithCallBack(const AudioClip& clip, float volume = 1, float delay = 0,
                                    Action callBack = {});
  /// Plays the effect with the probability `p`.
  void RandomPlaySoundEffect(std::string_view resourcePath, float p = 0.5f, float delay = 0);
  /// Stops the oldest effect whose name contains the text. `PlaySoundEffect` by path names an effect after
  /// the whole path; the other ways name it after the clip, which is the path's last part.
  void StopSoundEffect(std::string_view resourcePath);

  /// Gives the track's GUID, empty for a missing sound. A path that has a track already resumes that one.
  /// Every track outlives its scene, whatever `dontDestroy` says.
  std::string PlayMusic(const std::string& resourcePath, float volume = 1, bool isLoop = true,
                        bool dontDestroy = false);
  std::string PlayMusic(const AudioClip& clip, float volume = 1, bool isLoop = true,
                        bool dontDestroy = false);
  void StopMusicByGUID(const std::string& guid);
  void StopMusicByPath(const std::string& path);
  Ref<AudioSource> GetMusicByGUID(const std::string& guid) const;
  Ref<AudioSource> GetMusicByPath(const std::string& path) const;

  /// With `isContinue`, a clip that is playing already runs on unbroken.
  void PlayBgMusic(std::string_view resourcePath, bool isContinue = true);
  void PlayBgMusic(const AudioClip& clip, bool isContinue = true);
  void StopBgMusic() { m_musicAS->Stop(); }
  float BgMusicVolume() const { return m_musicAS->volume; }
  void SetBgMusicVolume(float volume) { m_musicAS->volume = volume; }

  /// Removes every effect and track. Pending callbacks still come.
  void StopAll(bool stopBgMusic = false);
  /// Holds the effects and tracks, but not the background music.
  void Pause();
  /// Continues what `Pause` held.
  void Resume();

  Routine CallBack(float delay, Action callBack);

 private:
  using Tracks = std::map<std::string, Ref<AudioSource>>;

  void OnCreate() override;
  void FixedStep() override;

  Ref<AudioSource> AddSource(std::string name, const AudioClip& clip, float volume);
  Ref<AudioSource> StartEffect(std::string name, const AudioClip& clip, float volume, float delay);
  void RemoveTrack(Ref<AudioSource> track);
  std::string GuidOf(Ref<AudioSource> track) const;
  std::string NewGuid();

  Ref<AudioSource> m_musicAS;  ///< The background channel.
  Tracks m_musicAudio;         ///< By GUID.
  Tracks m_musicPathAudio;     ///< By the path they were started from.
  std::vector<Ref<AudioSource>> paused_;
  RandomStream guidDigits_;
};
