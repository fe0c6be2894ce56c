#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/argument.h"

/// The active nodes with this name or at this path, which may start at any depth, shown ones first. Failing
/// those, an inactive one.
std::vector<NodeRef> NodesNamed(std::string_view path);

/// Why a player does not see the node; empty if they do. A node that has nothing to draw only has to be
/// active.
std::string WhyHidden(NodeRef node);
inline bool IsShown(NodeRef node) { return WhyHidden(node).empty(); }

/// The world box of the node's colliders; failing those of its UI rectangle, then of what it draws itself.
std::optional<Rect> AreaOf(NodeRef node);
/// The middle of its area, or its position.
Vec2 MiddleOf(NodeRef node);
