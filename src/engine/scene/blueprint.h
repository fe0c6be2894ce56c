#pragma once

#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/scene/catalog.h"

/// A node as a scene file describes it, once includes, templates, loops and amendments are worked out.
struct Blueprint {
  std::string name;
  Data settings{.kind = Data::Kind::Map};  ///< The node's own fields and its components.
  std::vector<Blueprint> children;
};

/// Touches nothing of the running game, so it may run on any thread. Throws `GameError` with file and line.
std::vector<Blueprint> ExpandBlueprints(const Data& file);
/// The same for a scene or template of the assets folder.
std::vector<Blueprint> ReadBlueprints(FileKind kind, const std::string& assetPath);
