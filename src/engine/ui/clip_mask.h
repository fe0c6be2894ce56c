#pragma once

#include "engine/scene/component.h"

class DrawList;

/// Keeps the UI below its node from being seen or touched outside the node's rectangle. A canvas further down
/// escapes it.
class ClipMask : public Component {
 public:
  /// Shows the children only on the ink of the node's image. Touches still go by the rectangle.
  bool byPicture = false;
  /// Whether the node's own graphic is drawn.
  bool showGraphic = true;

  /// The enabled mask of a node, or none.
  static Ref<ClipMask> On(NodeRef node);

  /// To be ended by `PopClip`.
  void PushClip(DrawList& list) const;
};
