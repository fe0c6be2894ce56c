#pragma once

#include <vector>

#include "engine/rig/track.h"

/// Puts nodes into the pose that a clip's tracks describe. A channel's rest value is the one it had when a
/// clip took hold of it; it returns to that, and is let go, when a clip that does not drive it takes over.
class Poser {
 public:
  /// Takes the present pose as the one to blend from. `tracks` must outlive their use.
  void Begin(const std::vector<Track>& tracks);
  /// `time` is the place in the clip and `age` the time since it began; `blend` runs from 0 to 1.
  void Apply(float time, double age, float blend);

 private:
  struct Hold {
    NodeRef node;
    Channel channel;
    float rest;
    float from;
    std::vector<const Track*> tracks;
  };

  Hold& HoldFor(const Track& track);
  static float ValueAt(const Hold& hold, float time, double age);

  std::vector<Hold> holds_;
};
