/*
 * The right key alone gives 0.5, the left alone -0.5, and both or neither 0.
 */
#include "device/tilt.h"

#include "engine/input/input.h"

float SidewaysTilt() {
  constexpr float kKeyTilt = 0.5f;
  return kKeyTilt * (Input::KeyHeld(Key::Right) - Input::KeyHeld(Key::Left));
}
