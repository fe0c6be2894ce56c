#pragma once

// Names that a scene may carry, with no behaviour behind them.

#include "engine/scene/component.h"

class Body;
class RenderTexturePainter;

class IconManager : public Component {};
class ProgressBarOpb : public Component {};
class RandomNumber : public Component {};
class CoroutineTask {};

/// Takes a dragged object's hover message, and ignores it.
class Test : public Component {
 public:
  Ref<RenderTexturePainter> painter;
  Ref<Body> circleBody;

  void OnHover(NodeRef) {}
};
