#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class UITouchScale;

/// A UI tool that is tapped, through the `UITouchScale` on or below its node. It starts switched off.
class TouchTool : public Component {
 public:
  Event<> OnTouchDown;

  /// While it is off, its image lets touches through.
  void SetTouchEnable(bool enable);
  void TouchDown();

 private:
  void OnStart() override;

  Ref<UITouchScale> touchScale_;
};
