/*
 * Blends nodes from the pose they were in to the one that a clip's tracks give. `Begin` records
 * the starting values and sorts the tracks by the node and channel they drive; `Apply` then sets
 * each channel, as often as time moves on. The holds outlive a change of clip, which is how a
 * channel finds its way back to rest.
 */
#include "engine/rig/poser.h"

#include <cmath>

#include "engine/rig/slot.h"

namespace {

bool CanPose(NodeRef node) {
  if (!node) return false;
  const auto slot = node->Get<Slot>();
  return !slot || slot->IsEnabled();
}

}  // namespace

void Poser::Begin(const std::vector<Track>& tracks) {
  std::erase_if(holds_, [](const Hold& hold) { return !hold.node; });
  for (Hold& hold : holds_) {
    // A hold left without tracks stays for now: its value is then its rest, so `Apply` blends it
    // back there.
    hold.from = GetChannel(*hold.node, hold.channel);
    hold.tracks.clear();
  }
  for (const Track& track : tracks) {
    if (track.node) HoldFor(track).tracks.push_back(&track);
  }
}

// The rest value is read only when the hold is new. A later clip on the same channel must not
// mistake an animated value for it.
Poser::Hold& Poser::HoldFor(const Track& track) {
  for (Hold& hold : holds_) {
    if (hold.node == track.node && hold.channel == track.channel) return hold;
  }
  const float rest = GetChannel(*track.node, track.channel);
  return holds_.emplace_back(Hold{track.node, track.channel, rest, rest});
}

void Poser::Apply(float time, double age, float blend) {
  // By index: showing a display runs other components' hooks, which may start another clip.
  for (size_t i = 0; i < holds_.size(); ++i) {
    const Hold& hold = holds_[i];
    if (!CanPose(hold.node)) continue;
    const float value = ValueAt(hold, time, age);
    // A display is an index, with nothing between two of them, so it switches at once.
    SetChannel(*hold.node, hold.channel,
               hold.channel == Channel::Display ? value : glm::mix(hold.from, value, blend));
  }
  // Only after a full blend have the channels without tracks arrived at their rest value and can
  // be let go.
  if (blend >= 1) std::erase_if(holds_, [](const Hold& hold) { return hold.tracks.empty(); });
}

// Each track works on the result of the one before. At age 2.5, a track with a period of 1 is read
// at 0.5.
float Poser::ValueAt(const Hold& hold, float time, double age) {
  float value = hold.rest;
  for (const Track* track : hold.tracks)
    value = track->Over(value, track->period > 0 ? std::fmod(age, track->period) : time);
  return value;
}
