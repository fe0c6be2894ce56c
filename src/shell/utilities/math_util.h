#pragma once

#include <vector>

#include "shell/utilities/game_utils.h"

namespace MathUtil {

/// Turns a negative width or height into a positive one that covers the same ground.
inline void FlipNegative(Rect& r) { r = {glm::min(r.min, r.max), glm::max(r.min, r.max)}; }

/// Flips both in place first. Sharing an edge is not enough.
inline bool Intersect(Rect& a, Rect& b) {
  FlipNegative(a);
  FlipNegative(b);
  return a.max.x > b.min.x && a.min.x < b.max.x && a.max.y > b.min.y && a.min.y < b.max.y;
}

/// A copy in random order.
template <class T>
std::vector<T> RandomSort(std::vector<T> array) {
  GameUtils::ListExtensions::Shuffle(array);
  return array;
}

}  // namespace MathUtil
