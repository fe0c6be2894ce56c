/*
 * Walks a chain of points by distance rather than by index, and turns a few corners into a dense
 * chain that can be walked so.
 */
#include "engine/tween/polyline.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

Polyline::Polyline(std::vector<Vec2> points) : points_(std::move(points)), distances_{0} {
  for (size_t i = 1; i < points_.size(); ++i) {
    distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
  }
}

Vec2 Polyline::At(float share) const {
  const float distance = std::max(share, 0.0f) * distances_.back();
  // The first point strictly farther on, so repeated points are skipped and the division below is
  // never by zero. With distances 0, 3, 7 and a share of 0.5, it is point 2, reached by 0.125 of
  // its leg.
  const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
  if (next == points_.size()) return points_.back();
  const float before = distances_[next - 1];
  return Lerp(points_[next - 1], points_[next], (distance - before) / (distances_[next] - before));
}

std::vector<Vec2> CurveThrough(const std::vector<Vec2>& corners) {
  constexpr int kStepsPerLeg = 12;
  const int last = static_cast<int>(corners.size()) - 1;
  const auto corner = [&](int i) { return corners[std::clamp(i, 0, last)]; };
  std::vector<Vec2> curve;
  for (int step = 0; step < last * kStepsPerLeg; ++step) {
    const int leg = step / kStepsPerLeg;
    const float t = static_cast<float>(step % kStepsPerLeg) / kStepsPerLeg;
    curve.push_back(glm::catmullRom(corner(leg - 1), corner(leg), corner(leg + 1), corner(leg + 2), t));
  }
  // Each leg gives its start but not its end, so the last corner is added here: three corners make
  // 25 points. `corners` must not be empty.
  curve.push_back(corners.back());
  return curve;
}
