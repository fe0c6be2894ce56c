#pragma once

#include "engine/scene/component.h"

/// Shows exactly one child of its node. It starts with the first that is active.
class DisplayGameObjects : public Component {
 public:
  /// A change shows from the next update.
  int displayIndex = 0;

  /// An index that no child has hides them all.
  void ChangeDisplayWithIndex(int index);
  static int GetIndexInParent(NodeRef node) { return node->SiblingIndex(); }

 private:
  void OnStart() override;
  void Update() override;

  int _displayIndex = 0;  ///< The one applied last.
};
