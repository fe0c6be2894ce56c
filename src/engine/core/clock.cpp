/*
 * Keeps a frame count and a sum of scaled steps, both moved only by Advance.
 */
#include "engine/core/clock.h"

namespace Clock {
namespace {

struct State {
  std::int64_t frame = 0;
  double now = 0;
  float timeScale = 1;
} state;

}  // namespace

float Delta() { return kStep * state.timeScale; }
double Now() { return state.now; }
// Derived from the count, so frame 90 is 1.5 seconds even at time scale 0.
double RealNow() { return state.frame / 60.0; }
std::int64_t Frame() { return state.frame; }

float TimeScale() { return state.timeScale; }
void SetTimeScale(float scale) { state.timeScale = scale; }

void Advance() {
  ++state.frame;
  state.now += state.timeScale / 60.0;
}

void Reset() { state = {}; }

}  // namespace Clock
