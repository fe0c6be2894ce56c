#pragma once

#include "input/sprite_touch.h"

/// A `SpriteTouch` for taps alone: a press that is held for half a second ends without even `onUp`.
class SpriteTouchLock : public SpriteTouch {
 private:
  void Release() override;
};
