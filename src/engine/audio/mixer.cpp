/*
 * Maps voices onto 32 decoded channels and one music stream, which is the last slot. A slot is
 * taken in Start and cleared in Release, either on request or when a later Start finds that its
 * sound has ended. The other calls find the slot by its voice and do nothing if there is none.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer_library.h"

Mixer::Mixer() { Mix().AllocateChannels(kChannels); }

Mixer::~Mixer() {
  for (int slot = 0; slot <= kStream; ++slot) Release(slot);
}

bool Mixer::Start(VoiceId voice, const VoiceRequest& request) {
  ReleaseEnded();
  // Voice 0 marks a free slot, so no real voice may have that id. A long sound takes a channel if
  // the stream is busy, and the search for a free slot reaches the stream once all channels are
  // taken.
  const int slot = request.isLong && !slots_[kStream].voice ? kStream : SlotOf(0);
  // A dropped sound is no failure, so only an unreadable file gives false.
  if (slot < 0) return true;
  if (!Load(slot, request.file)) return false;
  // The voice must be set before SetVolume, which finds the slot by it. A failed load never gets
  // here and leaves the slot free.
  slots_[slot].voice = voice;
  SetVolume(voice, request.volume);
  const int repeats = request.loops ? -1 : 0;
  slot == kStream ? Mix().PlayMusic(slots_[slot].stream, repeats)
                  : Mix().PlayChannel(slot, slots_[slot].decoded, repeats);
  // A voice started while the mixer is suspended is held at once.
  ApplyPause(slot);
  return true;
}

void Mixer::Stop(VoiceId voice) {
  if (const int slot = SlotOf(voice); slot >= 0) Release(slot);
}

void Mixer::SetVolume(VoiceId voice, float volume) {
  const int slot = SlotOf(voice);
  if (slot < 0) return;
  // Half volume becomes 0.5 * 128 = 64.
  const int level = std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
  slot == kStream ? Mix().VolumeMusic(level) : Mix().Volume(slot, level);
}

void Mixer::SetPaused(VoiceId voice, bool paused) {
  const int slot = SlotOf(voice);
  if (slot < 0) return;
  slots_[slot].paused = paused;
  ApplyPause(slot);
}

void Mixer::SetSuspended(bool suspended) {
  suspended_ = suspended;
  for (int slot = 0; slot <= kStream; ++slot) ApplyPause(slot);
}

int Mixer::SlotOf(VoiceId voice) const {
  for (int slot = 0; slot <= kStream; ++slot) {
    if (slots_[slot].voice == voice) return slot;
  }
  return -1;
}

bool Mixer::Load(int slot, const std::filesystem::path& file) {
  if (slot == kStream) return (slots_[slot].stream = Mix().LoadMUS(file.c_str()));
  return (slots_[slot].decoded = Mix().LoadWAV(file.c_str()));
}

void Mixer::Release(int slot) {
  // Freeing a sound also halts it.
  Mix().FreeMusic(slots_[slot].stream);
  Mix().FreeChunk(slots_[slot].decoded);
  slots_[slot] = {};
}

void Mixer::ReleaseEnded() {
  for (int slot = 0; slot <= kStream; ++slot) {
    // A paused sound still counts as playing, so it keeps its slot.
    if (!(slot == kStream ? Mix().PlayingMusic() : Mix().Playing(slot))) Release(slot);
  }
}

void Mixer::ApplyPause(int slot) {
  // Both reasons are kept apart, so the end of a suspension does not resume a voice that was
  // paused by itself.
  const bool paused = suspended_ || slots_[slot].paused;
  if (slot == kStream) return paused ? Mix().PauseMusic() : Mix().ResumeMusic();
  paused ? Mix().Pause(slot) : Mix().Resume(slot);
}
