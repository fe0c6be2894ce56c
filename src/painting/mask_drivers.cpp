/*
 * Moves a sprite mask by speed times the frame's duration, so the pace does not depend on the
 * frame rate. The sideways drivers stop wherever the step that reaches the limit lands. ColorMask
 * moves in y and ends exactly on its target.
 */
#include "painting/mask_drivers.h"

#include "engine/core/clock.h"
#include "engine/scene/wiring.h"
#include "painting/sprite_masks.h"

COMPONENT(SpriteMaskBar, Component) { FIELD(timer); }
COMPONENT(Tear2Go, Component) {}
COMPONENT(ColorMask, Component) { FIELD(starty, speed, amy, ispuls); }
COMPONENT(WenduMask, ColorMask) {}

namespace {

constexpr float kBarEnd = -1.65f;
// 4.5 units at 3.5 a second take about 1.3 seconds.
constexpr float kTearStart = -6.85f, kTearEnd = -2.35f, kTearSpeed = 3.5f;

void SlideSideways(Component& driver, float speed, float limit) {
  SpriteMask& mask = *driver.Sibling<SpriteMask>();
  mask.Slide({Clock::Delta() * speed, 0});
  if (mask.maskSize.min.x >= limit) driver.SetEnabled(false);
}

void SetY(SpriteMask& mask, float y) { mask.SetCorner({mask.maskSize.min.x, y}); }

}  // namespace

void SpriteMaskBar::Update() { SlideSideways(*this, timer, kBarEnd); }

void Tear2Go::OnStart() {
  SpriteMask& mask = *Sibling<SpriteMask>();
  mask.SetCorner({kTearStart, mask.maskSize.min.y});
}

void Tear2Go::Update() { SlideSideways(*this, kTearSpeed, kTearEnd); }

void ColorMask::OnStart() { SetY(*Sibling<SpriteMask>(), starty); }

void ColorMask::Update() {
  SpriteMask& mask = *Sibling<SpriteMask>();
  const float y = mask.maskSize.min.y + Clock::Delta() * Velocity();
  // `ispuls` picks the side to test, so it must agree with the direction of travel: going from 5
  // down to 2 needs it false.
  const bool hasArrived = ispuls ? y >= amy : y <= amy;
  SetY(mask, hasArrived ? amy : y);
  if (hasArrived) SetEnabled(false);
}
