#pragma once

#include <string>
#include <vector>

#include "engine/rig/track.h"
#include "engine/scene/event.h"

/// Calls that a clip makes as it passes a moment.
struct ClipEvent {
  float time = 0;
  Event<> calls;
};

/// A named animation of one rig's nodes. See docs/rigs.md for how one is written.
struct Clip {
  std::string name;
  float length = 0;
  bool loops = false;             ///< Unless whoever plays it says otherwise.
  std::vector<Track> tracks;      ///< Those of its layers first.
  std::vector<ClipEvent> events;  ///< By rising time.
};

/// A map of clips by name, the path of a file that holds one, or a list of either, where a later clip stands
/// in for an earlier one of the same name. Only while a scene is being built: the tracks are tied to the
/// nodes below the one being read.
void Read(const Data& data, std::vector<Clip>& clips);
void Retarget(Clip& clip, const CloneMap& clones);
