/*
 * Hands a release on to SpriteTouch only if the press was short.
 */
#include "popups/rewards/sprite_touch_lock.h"

#include "engine/scene/wiring.h"

COMPONENT(SpriteTouchLock, SpriteTouch) {}

void SpriteTouchLock::Release() {
  if (IsPressShort()) SpriteTouch::Release();
}
