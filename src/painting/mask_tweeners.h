#pragma once

#include "engine/scene/event.h"
#include "engine/tween/ease.h"
#include "painting/sprite_masks.h"

/// Tweens the rectangle of a mask.
class MaskTweener : public Component {
 public:
  Rect targetRect;
  float tweenTime = 1;
  float tweenDelay = 0;
  Ref<RectMask> mask;  ///< The one on this node, unless set.
  Event<> OnComplete;

  /// Linear, in `tweenTime`.
  void play() { play(tweenTime, Ease::Linear); }
  void play(float time, Ease e);

  Rect getMaskRect() const { return mask->maskSize; }
  void setMaskRect(const Rect& rect) { mask->maskSize = rect; }
};

class SpriteMaskTweener : public MaskTweener {
  void OnCreate() override;
};

class SpriteTextureRectMaskTweener : public MaskTweener {
  void OnCreate() override;
};
