#pragma once

#include <string>
#include <vector>

#include "shell/base_page_manager.h"

enum class AdType;
class AudioSource;
class BaseGameUIController;
class BaseGameViewController;
class Particles;

/// The one manager of a scene. Its life runs: creation, the preload, `Init`, the loading overlay's removal,
/// `OnLoadingRemoved`. It also lends the scene praise voices, sparkles and a hint.
class GamePageManager : public BasePageManager {
 public:
  /// The current page; none once it is gone.
  static inline Ref<GamePageManager> gamePageInstance;

  // Found by name at creation; none if the scene lacks them.
  Ref<Particles> levelfinishParticle;
  Ref<Particles> quanpingParticle;       ///< The full-screen effect.
  Ref<Particles> quanpingsmallParticle;  ///< The small effect.
  Ref<BaseGameViewController> baseGameViewController;
  Ref<BaseGameUIController> baseGameUIController;

  Ref<Particles> togetherParticle;
  NodeRef fingerTip;
  int currentLevelIndex = -1;
  std::vector<std::string> sounds{"Vo/makeanother", "Vo/surprise", "Vo/itisamazing"};
  /// One call of `PlayRandomSound` in this many is heard.
  int randCount = 3;

  /// Saves the progress, celebrates and leaves for the map.
  virtual void SetLevelComplete() { StartRoutine(CompleteLevel()); }

  /// The page's own source, for praise.
  Ref<AudioSource> SoundAudio();
  void SetSounds(std::vector<std::string> paths) { sounds = std::move(paths); }
  /// Makes the next `PlayRandomSound` heard.
  void ResetSoundRandCount() { m_randCount = randCount; }
  /// One of `sounds`, and not the last one again if there is a choice.
  void PlayRandomSound();
  void PlayRandomSoundImmediately();
  void PlayAudio(std::string_view path, bool addRandomCount = false);
  void StopSound();

  void ShowFingerTip();
  void ShowFingerTip(Vec3 position);
  void HideFingerTip();

  /// With `newParticle` a short-lived copy plays, so that several can show at once.
  void PlayQuanpingsmallParticleAt(Vec3 position, bool newParticle = false);
  void PlayQuanpingsmallParticleAt(NodeRef node, bool newParticle = false);

  Routine DelayCallBack(float delay, Action callback);

  /// For a page that listens to the ad events: time stands still during an interstitial.
  void OnAdsShowHandler(AdType at);
  void OnAdsRemoveHandler(AdType at);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void PreLoadComplete() override;

  /// The page's own set-up, still behind the overlay.
  virtual void Init() = 0;
  /// The page starts here.
  virtual void OnLoadingRemoved() {}
  virtual int GetLevelIndex() const { return -1; }
  void RemoveLoading();

 private:
  Routine CompleteLevel();
  void PlayNextPraise();

  Ref<AudioSource> m_soundAudio;
  int m_soundIndex = -1;
  int m_randCount = 3;
};
