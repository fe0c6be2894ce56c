#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

/// One number of a node that a clip can drive.
enum class Channel { X, Y, Angle, ScaleX, ScaleY, Red, Green, Blue, Alpha, Display };

float GetChannel(const Node& node, Channel channel);
void SetChannel(Node& node, Channel channel, float value);

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::InOutSine;  ///< Of the way to this key.
};

/// How one channel of one node changes with time.
struct Track {
  NodeRef node;
  Channel channel = Channel::X;
  std::vector<Keyframe> keys;  ///< At least one, by rising time.
  float period = 0;            ///< Above 0 for the track of a looped layer, which repeats at its own pace.

  /// The channel's value at `time`, given the value beneath: position and angle add to that, scale multiplies
  /// it, colour and display replace it. Before the first key the track sets out from no change.
  float Over(float beneath, float time) const;
};
