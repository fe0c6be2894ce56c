#pragma once

#include "engine/scene/node.h"

/// For a node that a scene may leave unset.
inline void SetActiveIfSet(NodeRef node, bool active) {
  if (node) node->SetActive(active);
}
