/*
 * Runs one clip at a time on the nodes below the rig, with a queue of clips to follow. Each update
 * counts down the front of the queue, moves the present run on, poses the nodes, makes the calls
 * that have come due and then starts a queued clip if its delay is over. Runs and queue entries
 * point into `clips`, so that list must not change while they are in use.
 */
#include "engine/rig/rig.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/scene/wiring.h"

void Rig::Play(std::string_view name, PlayOptions options) {
  // Looked up first, so an unknown name throws with the present clip and the queue untouched.
  const Clip& clip = RequireClip(name);
  queue_.clear();
  Begin(clip, std::move(options));
}

void Rig::PlayAt(int index, PlayOptions options) {
  if (index < 0) return Stop();
  if (index >= std::ssize(clips)) throw GameError(fmt::format("{} has no clip {}", GetNode()->Path(), index));
  Play(clips[index].name, std::move(options));
}

void Rig::Stop() {
  queue_.clear();
  run_ = {};
  // Tells an `Advance` further up the stack that its run is over.
  ++runCount_;
}

void Rig::Queue(std::string_view name, PlayOptions options, float delay) {
  queue_.push_back({&RequireClip(name), std::move(options), delay});
}

float Rig::Time() const {
  return run_.clip ? std::clamp<float>(run_.age - run_.passStart, 0, run_.clip->length) : 0;
}

// An ended or just completed pass counts as 1 without dividing.
float Rig::Progress() const {
  if (!run_.clip) return 0;
  return HasReached(run_.clip->length) ? 1 : Time() / run_.clip->length;
}

const Clip* Rig::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

const Clip& Rig::RequireClip(std::string_view name) const {
  const Clip* clip = FindClip(name);
  if (!clip) throw GameError(fmt::format("{} has no clip \"{}\"", GetNode()->Path(), name));
  return *clip;
}

Ref<Slot> Rig::FindSlot(std::string_view name) const {
  for (Ref<Slot> slot : GetNode()->GetAllInChildren<Slot>(true)) {
    if (slot->GetNode()->name == name) return slot;
  }
  return {};
}

void Rig::Show(std::string_view slotName, int displayIndex) {
  const Ref<Slot> slot = FindSlot(slotName);
  if (!slot) throw GameError(fmt::format("{} has no slot \"{}\"", GetNode()->Path(), slotName));
  slot->SetDisplayIndex(displayIndex);
}

std::string Rig::FindFault() const {
  return play.empty() || FindClip(play) ? "" : fmt::format("there is no clip \"{}\" to play", play);
}

void Rig::OnEnable() {
  // A clip interrupted by disabling is still playing and simply goes on.
  if (!play.empty() && !IsPlaying()) Play(play, {.fade = 0});
}

void Rig::Update() {
  const float seconds = Clock::Delta() * speed;
  if (seconds <= 0) return;
  // Once due, the entry keeps counting down even while a looping clip plays on. The delay runs at
  // the rig's speed: at speed 2, a delay of 1 lasts half a second.
  if (!queue_.empty() && (queue_.front().isDue || !IsPlaying())) {
    queue_.front().isDue = true;
    queue_.front().delay -= seconds;
  }
  if (IsPlaying()) Advance(seconds);
  BeginQueuedIfDue();
}

void Rig::Begin(const Clip& clip, PlayOptions options) {
  // Replacing the whole run drops the old `onEnd` uncalled.
  run_ = {.clip = &clip,
          .isPlaying = true,
          .loops = options.loop.value_or(clip.loops),
          .fade = options.fade.value_or(fade),
          .onEnd = std::move(options.onEnd)};
  ++runCount_;
  poser_.Begin(clip.tracks);
  // Posed at once, so the clip's first moment shows without waiting for an update.
  Pose();
}

void Rig::Advance(float seconds) {
  // Any call out of here may replace the clip, and then the rest of this run must not happen.
  const int run = runCount_;
  const Clip& clip = *run_.clip;
  run_.age += seconds;
  Pose();
  while (run == runCount_ && run_.nextEvent < clip.events.size() &&
         HasReached(clip.events[run_.nextEvent].time)) {
    // Calls a copy, with `nextEvent` already moved on, since the calls may start another clip or
    // this one again.
    Event<> calls = clip.events[run_.nextEvent++].calls;
    calls();
  }
  if (run == runCount_ && HasReached(clip.length)) EndPass();
}

bool Rig::HasReached(float time) const { return Clock::HasReached(run_.age - run_.passStart, time); }

void Rig::Pose() {
  // A clip that ends before its fade is over jumps to the full pose, because no later update would
  // finish the blend. A fade of 0 is also caught here, before the division.
  const bool isBlended = run_.age >= run_.fade || (!run_.loops && HasReached(run_.clip->length));
  poser_.Apply(Time(), run_.age, isBlended ? 1 : run_.age / run_.fade);
}

void Rig::EndPass() {
  const Clip& clip = *run_.clip;
  run_.isPlaying = run_.loops;
  if (run_.loops) {
    // Adds the length instead of taking the age, so the overshoot carries over: with a length of 1
    // and an age of 1.03, the next pass starts at 0.03.
    run_.passStart += clip.length;
    run_.nextEvent = 0;
  }
  if (!queue_.empty()) queue_.front().isDue = true;
  // The run's state is settled before these calls, which may start another clip. `onComplete`
  // still gets the name of the clip that ended.
  run_.onEnd.CallOnce();
  onComplete(clip.name);
}

void Rig::BeginQueuedIfDue() {
  if (queue_.empty() || !queue_.front().isDue || !Clock::HasReached(0, queue_.front().delay)) return;
  Queued next = std::move(queue_.front());
  queue_.pop_front();
  // Not `Play`, which would clear the rest of the queue.
  Begin(*next.clip, std::move(next.options));
}

COMPONENT(Rig, TintGroup) {
  FIELD(clips, play, speed, fade, onComplete);
  METHOD(Stop);
  wiring.Method("Play", [](Rig& rig, std::string name) { rig.Play(name); });
  wiring.Shorthand("clips");
}
