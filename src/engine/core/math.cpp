/*
 * Works out angles and 2D transforms, with degrees turned into radians only for the sine and
 * cosine.
 */
#include "engine/core/math.h"

#include <cmath>

// The remainder is taken from the nearest multiple of 360: from 350 to 10 is -340, which gives 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

Affine Affine::FromPose(Vec2 position, float degrees, Vec2 scale) {
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& box) const {
  // Absolute values add up the reach of both axes: a unit square turned by 45 degrees measures
  // about 1.41 each way.
  const Vec2 size = glm::abs(x * box.Size().x) + glm::abs(y * box.Size().y);
  return Rect::FromCenter(Point(box.Center()), size);
}

bool Affine::IsInvertible() const { return std::abs(Determinant()) > 1e-14f; }

Affine Affine::Inverse() const {
  if (!IsInvertible()) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / Determinant(), Vec2(-y.x, x.x) / Determinant()};
  // Set last, as it needs the inverted axes; it makes the inverse take the old origin to zero.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}
