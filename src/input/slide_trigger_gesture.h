#pragma once

#include "engine/physics/collider.h"

class SpriteDragHoverListener;

/// When a dragged sprite reaches its one target, it slides onto it and both fade out. The drag stays paused.
class SlideTriggerGesture : public Component {
 public:
  Event<Ref<SlideTriggerGesture>> OnFinished;
  Ref<SpriteDragHoverListener> dragFrom;
  Ref<Collider> dragTo;

  void SetDragEnable(bool enable);

 private:
  void OnStart() override;
  void Slide();
  void FadeBoth();
};
