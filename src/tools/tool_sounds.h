#pragma once

// Sounds that a scene may leave unset. A clip wins over its path, and with neither nothing is played.

#include <string>

#include "engine/audio/audio_clip.h"

void PlayEffect(const AudioClip& clip, const std::string& path);
inline void PlayEffect(const std::string& path) { PlayEffect({}, path); }

/// Gives the music's id; empty when there is nothing to play.
std::string PlayMusic(const AudioClip& clip, const std::string& path, bool isLoop);

inline void StartLoop(const std::string& path) { PlayMusic({}, path, true); }
/// Safe to call while the game shuts down.
void StopLoop(const std::string& path);
