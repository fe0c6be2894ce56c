#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/argument.h"

/// A world point on screen where a press would hit a graphic of this node or of one below it, as near to the
/// middle as can be. None when it is hidden, covered, clipped away, or a control that is not interactable.
std::optional<Vec2> FindUiPressPoint(NodeRef node);

struct PressableUi {
  NodeRef node;
  Vec2 point;
};

/// Every node that handles presses, clicks or drags and that a press can reach now, in tree order.
std::vector<PressableUi> ListPressableUi();
