#pragma once

#include "shell/audio_manager.h"

/// Everything that the level controller plays is an effect at full volume.
inline Ref<AudioSource> PlaySound(std::string_view path, float delay = 0) {
  return AudioManager::Instance()->PlaySoundEffect(path, 1, delay);
}
