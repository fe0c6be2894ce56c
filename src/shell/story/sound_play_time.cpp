/*
 * Two countdowns decide a timed play: `timer` must have reached `waitTime`, and `loopTime` must
 * have run out. Manual mode bypasses both and waits in a routine instead.
 */
#include "shell/story/sound_play_time.h"

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"

COMPONENT(SoundPlayTime, Component) {
  FIELD(sound01, playOnAwake, loopCheck, manualPlay, flag, waitTime, loopWaitTime, timer);
  METHOD(ManualPlay);
}

void SoundPlayTime::OnStart() {
  audioSource = Sibling<AudioSource>();
  loopTime = 0;
  if (manualPlay) return;
  if (audioSource) audioSource->playWhileActive = playOnAwake;
  if (playOnAwake) PlayAndRearm();
}

void SoundPlayTime::Update() {
  if (manualPlay) return;
  loopTime -= Clock::Delta();
  timer += Clock::Delta();
  // With a `waitTime` of 1 and a `loopWaitTime` of 3, plays fall at about 1, 4 and 7 seconds. Both
  // clocks run on while `flag` is set, so an overdue play starts on the first update after it
  // clears.
  if (!flag && Clock::HasReached(timer, waitTime) && Clock::HasReached(0, loopTime)) PlayAndRearm();
}

void SoundPlayTime::ManualPlay() {
  if (!manualPlay) return;
  if (audioSource && audioSource->playWhileActive) return Play();
  loopTime = 0;
  StartRoutine(DelayCall());
}

Routine SoundPlayTime::DelayCall() {
  co_await Seconds(waitTime);
  Play();
}

void SoundPlayTime::Play() {
  if (!audioSource) return;
  audioSource->clip = sound01;
  audioSource->PlayDelayed(0);
}

void SoundPlayTime::PlayAndRearm() {
  Play();
  loopTime = loopWaitTime;
  if (loopCheck) return;
  SetEnabled(false);
  Destroy(Ref<Component>(this));
}
