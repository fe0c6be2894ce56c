#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/argument.h"

/// A point on screen, as near the node's middle as can be, at which a press would reach it now.
std::optional<Vec2> PressPointOf(NodeRef node);
/// For a node that has no press point.
std::string WhyOutOfReach(NodeRef node);

/// The trigger point of what a press here would pick up, or none.
NodeRef TriggerPointAt(Vec2 point);

struct Touchable {
  NodeRef node;
  Vec2 point;
};

/// Everything that takes a press now, in the world and in the UI.
std::vector<Touchable> Touchables();
