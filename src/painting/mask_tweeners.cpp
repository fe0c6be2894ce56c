/*
 * Tweens a mask's rectangle as four numbers, its min and max corners, and raises an event at the
 * end.
 */
#include "painting/mask_tweeners.h"

#include "engine/scene/wiring.h"
#include "engine/tween/value_tween.h"

COMPONENT(MaskTweener, Component) {
  FIELD(targetRect, tweenTime, tweenDelay, mask, OnComplete);
  // `play` is overloaded, so a lambda picks the form without arguments.
  wiring.Method("play", [](MaskTweener& tweener) { tweener.play(); });
}
COMPONENT(SpriteMaskTweener, MaskTweener) {}
COMPONENT(SpriteTextureRectMaskTweener, MaskTweener) {}

namespace {

glm::vec4 ToCorners(const Rect& rect) { return {rect.min, rect.max}; }

Rect FromCorners(glm::vec4 corners) { return {{corners.x, corners.y}, {corners.z, corners.w}}; }

}  // namespace

void MaskTweener::play(float time, Ease e) {
  // The lambdas hold the mask itself: setting `mask` to another one does not redirect a running
  // tween.
  const auto get = [mask = mask] { return ToCorners(mask->maskSize); };
  const auto set = [mask = mask](glm::vec4 corners) { mask->maskSize = FromCorners(corners); };
  TweenValue(mask, get, set, ToCorners(targetRect), time).Delay(tweenDelay).Ease(e).OnComplete(Bind([this] {
    OnComplete();
  }));
}

void SpriteMaskTweener::OnCreate() {
  if (!mask) mask = Sibling<SpriteMask>();
}

void SpriteTextureRectMaskTweener::OnCreate() {
  if (!mask) mask = Sibling<SpriteTextureRectMask>();
}
