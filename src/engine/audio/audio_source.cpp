/*
 * Keeps a clip's timeline by the real-time clock and makes a voice follow it. Play and PlayDelayed
 * set the moment the lap begins, and LateUpdate then ends the clip, moves on to the next lap or
 * starts the voice. What IsPlaying answers never depends on the voice.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/sound_record.h"
#include "engine/core/clock.h"
#include "engine/scene/wiring.h"

COMPONENT(AudioSource, Component) {
  FIELD(clip, loop, volume, playWhileActive, delay);
  METHOD(Play, Pause, Stop);
  wiring.Shorthand("clip");
}

namespace {

float listenerVolume = 1;

}  // namespace

float ListenerVolume() { return listenerVolume; }
void SetListenerVolume(float volume) { listenerVolume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  // A paused source whose clip was changed meanwhile starts the new one instead of resuming.
  if (!pausedAt_ || clip != current_) return PlayDelayed(0);
  // The lap moves by the length of the pause: begun at 7, paused at 10 and resumed at 14, it now
  // begins at 11 and is still 3 seconds in.
  lapStart_ += Clock::RealNow() - *std::exchange(pausedAt_, {});
  if (voice_) voice_->SetPaused(false);
}

void AudioSource::PlayDelayed(float seconds) {
  Stop();
  if (!clip || !IsRunning()) return;
  current_ = clip;
  lapStart_ = Clock::RealNow() + std::max(seconds, 0.0f);
  KeepVoiceInStep();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  pausedAt_ = Clock::RealNow();
  if (voice_) voice_->SetPaused(true);
}

void AudioSource::Stop() {
  // The device runs a little behind the clock, and would lose the clip's last moment.
  if (voice_ && !pausedAt_ && HasReachedEnd()) voice_->LetFinish();
  voice_.reset();
  pausedAt_.reset();
  current_ = {};
}

bool AudioSource::IsPlaying() const { return current_ && !pausedAt_ && (loop || !HasReachedEnd()); }

void AudioSource::OnEnable() {
  if (playWhileActive) PlayDelayed(delay);
}

void AudioSource::LateUpdate() {
  if (!current_ || pausedAt_) return;
  if (!IsPlaying()) return Stop();
  if (HasReachedEnd()) BeginNextLap();
  KeepVoiceInStep();
}

bool AudioSource::HasReachedEnd() const {
  return Clock::HasReached(Clock::RealNow(), lapStart_ + current_.Length());
}

void AudioSource::BeginNextLap() {
  // Adding the length, rather than taking the present time, keeps late frames from adding up over
  // many laps.
  lapStart_ += current_.Length();
  // A voice started before loop was switched on ends by itself, so it is dropped and
  // KeepVoiceInStep starts another.
  if (voice_ && !voice_->Loops()) voice_.reset();
}

void AudioSource::KeepVoiceInStep() {
  // During a delay there is no voice yet.
  if (!Clock::HasReached(Clock::RealNow(), lapStart_)) return;
  const float loudness = volume * listenerVolume;
  if (!voice_) voice_.emplace(current_, loop, loudness);
  voice_->SetVolume(loudness);
  // A clip played at zero volume does not count as heard.
  if (loudness > 0) Sounds().heard.insert(current_.Path());
}
