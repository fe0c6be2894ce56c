#pragma once

#include <cstdint>

/// The engine's clock. It counts frames and never reads the wall clock, so a run repeats exactly.
namespace Clock {

inline constexpr float kStep = 1.0f / 60;

/// Game seconds in this frame: `kStep` times the time scale.
float Delta();
/// Game seconds since the start.
double Now();
/// Seconds since the start, whatever the time scale.
double RealNow();
std::int64_t Frame();

float TimeScale();
void SetTimeScale(float scale);

/// Whether `now` has come to `moment`, forgiving the rounding of summed steps.
inline bool HasReached(double now, double moment) { return now >= moment - 1e-4; }

void Advance();
void Reset();

}  // namespace Clock
