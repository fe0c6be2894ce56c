/*
 * Passes sounds on to the audio manager and turns unset clips and paths into silence. Starting
 * needs the manager's instance, while stopping tolerates its absence.
 */
#include "tools/tool_sounds.h"

#include "engine/scene/scene.h"
#include "shell/audio_manager.h"

Ref<AudioSource> PlayEffect(std::string_view path, float delay) {
  return path.empty() ? nullptr : AudioManager::Instance()->PlaySoundEffect(path, 1, delay);
}

void PlayEffect(const AudioClip& clip, std::string_view path) {
  clip ? AudioManager::Instance()->PlaySoundEffect(clip) : PlayEffect(path);
}

std::string PlayMusic(const AudioClip& clip, const std::string& path, bool isLoop) {
  if (clip) return AudioManager::Instance()->PlayMusic(clip, 1, isLoop);
  return path.empty() ? "" : AudioManager::Instance()->PlayMusic(path, 1, isLoop);
}

void StopLoop(const std::string& path) {
  // Looks the manager up without demanding it, since a destructor may stop a loop after the
  // manager has gone.
  if (const auto audio = InstanceSlot<AudioManager>()) audio->StopMusicByPath(path);
}

void StopLoopById(const std::string& id) {
  if (const auto audio = InstanceSlot<AudioManager>()) audio->StopMusicByGUID(id);
}

void LoopedSound::Start(const std::string& path) {
  // Ends the previous loop first, as only one path is remembered.
  Stop();
  path_ = path;
  StartLoop(path_);
}

void LoopedSound::Stop() {
  // Emptying the path makes a second Stop do nothing.
  if (!path_.empty()) StopLoop(std::exchange(path_, {}));
}
