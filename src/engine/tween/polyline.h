#pragma once

#include <vector>

#include "engine/core/math.h"

/// Straight lines through at least one point, measured so that they can be walked at an even speed.
class Polyline {
 public:
  explicit Polyline(std::vector<Vec2> points);

  /// The point at a share of the length, which is clamped to 0..1.
  Vec2 At(float share) const;

 private:
  std::vector<Vec2> points_;
  std::vector<float> distances_;  // Of each point from the first.
};

/// Close points on a Catmull-Rom curve through the corners.
std::vector<Vec2> CurveThrough(const std::vector<Vec2>& corners);
