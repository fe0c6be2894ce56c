/*
 * Turns one playing of a clip into commands for the speaker: the constructor takes a voice number,
 * and the other methods queue changes under it.
 */
#include "engine/audio/voice.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/speaker.h"

namespace {

constexpr float kLongClipSeconds = 10;

}  // namespace

Voice::Voice(const AudioClip& clip, bool loops, float volume)
    : id_(Speaker::Start({clip.File(), clip.Length() > kLongClipSeconds, loops, volume})),
      loops_(loops),
      volume_(volume) {}

Voice::~Voice() {
  if (id_) Speaker::Send([id = id_](Mixer& mixer) { mixer.Stop(id); });
}

void Voice::SetVolume(float volume) {
  if (std::exchange(volume_, volume) == volume) return;
  Speaker::Send([id = id_, volume](Mixer& mixer) { mixer.SetVolume(id, volume); });
}

void Voice::SetPaused(bool paused) {
  Speaker::Send([id = id_, paused](Mixer& mixer) { mixer.SetPaused(id, paused); });
}

void Voice::LetFinish() {
  // Without a number the destructor sends no stop. A looping voice keeps its number, as it would
  // never end by itself.
  if (!loops_) id_ = 0;
}
