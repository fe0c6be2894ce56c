#pragma once

#include "engine/ui/rect_transform.h"

/// Keeps a world object at one of the nine anchor points of the screen, or of a canvas.
class Native2dAnchor : public Component {
 public:
  enum class Position { CENTER, TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

  Position position = Position::CENTER;
  bool updateAlways = false;
  /// Followed in place of the screen, but only with `updateAlways`.
  Ref<RectTransform> canvas;

  // Both leave the local z alone.
  void SetPosition();
  void SetPositionByCanvas();

 private:
  void OnStart() override { StartRoutine(Settle()); }
  void LateUpdate() override;

  Routine Settle();
};

void Read(const Data& data, Native2dAnchor::Position& position);
