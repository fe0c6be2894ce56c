#pragma once

#include "engine/scene/component.h"

/// After a model has been drawn anew: puts the new one in the place of the old, and moves the old one's
/// colliders over.
class TargetColliderTransfer : public Component {
 public:
  NodeRef source;  ///< The old tree.
  NodeRef target;  ///< The new one.

  void StartSet();
  /// The names between the two, at most ten: "a/b" for parent/a/b/child, and empty for a direct child.
  static std::string GetRelativeParentPath(NodeRef child, NodeRef parent);

 private:
  void OnStart() override { GetNode()->name = "[TargetColliderTransfer]"; }
  void Transfer(NodeRef holder);
};
