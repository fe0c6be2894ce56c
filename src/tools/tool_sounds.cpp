#include "tools/tool_sounds.h"

#include "engine/scene/scene.h"
#include "shell/audio_manager.h"

void PlayEffect(const AudioClip& clip, const std::string& path) {
  if (clip) {
    AudioManager::Instance()->PlaySoundEffect(clip);
  } else if (!path.empty()) {
    AudioManager::Instance()->PlaySoundEffect(path);
  }
}

std::string PlayMusic(const AudioClip& clip, const std::string& path, bool isLoop) {
  if (clip) return AudioManager::Instance()->PlayMusic(clip, 1, isLoop);
  return path.empty() ? "" : AudioManager::Instance()->PlayMusic(path, 1, isLoop);
}

void StopLoop(const std::string& path) {
  if (const auto audio = InstanceSlot<AudioManager>()) audio->StopMusicByPath(path);
}
