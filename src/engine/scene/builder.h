#pragma once

#include <vector>

#include "engine/scene/argument.h"
#include "engine/scene/blueprint.h"

/// Builds the nodes with their components and fields, but creates nothing: `Lifecycle::Wake` does that.
/// On a fault it throws `GameError` with file and line, and leaves nothing behind.
std::vector<NodeRef> BuildAsleep(const std::vector<Blueprint>& blueprints, NodeRef parent);

/// Builds and wakes.
std::vector<NodeRef> Build(const std::vector<Blueprint>& blueprints, NodeRef parent = {});

/// Builds every scene and template without running it, and logs each one's first fault. Tells whether all
/// were sound.
bool CheckAllSceneFiles();
