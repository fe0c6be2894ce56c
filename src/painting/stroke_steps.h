#pragma once

#include "engine/core/math.h"

/// Visits points `step` apart, from `from` up to but not including `to`. None if the two are the same; only
/// `from` if the step is not above 0.
template <class Visit>
void ForEachStep(Vec2 from, Vec2 to, float step, Visit visit) {
  const float length = glm::distance(from, to);
  if (!(step > 0)) step = length;
  for (int i = 0; i * step < length; ++i) visit(Lerp(from, to, i * step / length));
}
