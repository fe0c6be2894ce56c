#pragma once

// Companions that keep the `UGUIDrag` of their node within bounds.

#include "engine/physics/collider.h"

class UGUIDrag;

/// Stops a tool that is dragged too low, and switches it off.
class UGUIDragRestrict : public Component {
 public:
  bool isLimit = true;
  bool autoBack = true;  ///< Sends it back, and switches it on again when it is there.
  float minPosY = -2;    ///< In the world.

 private:
  void OnCreate() override;
  bool AllowsMove();
  void SetToolEnabled(bool enabled);

  Ref<UGUIDrag> drag_;
};

/// Keeps a dragged element within the box around a collider.
class UGUIDragTool : public Component {
 public:
  Ref<Collider> Dragzone;  ///< Enabled only during a drag.

 private:
  void OnStart() override;
  void LateUpdate() override;
  void SetDragging(bool isDragging);

  Ref<UGUIDrag> drag_;
  bool isDragging_ = false;
};
