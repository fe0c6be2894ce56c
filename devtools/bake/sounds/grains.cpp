/*
 * Builds textures by mixing random grains into one wave at random times. The spacing and the
 * grains draw in turn from one generator, seeded from the length and rate, so one draw more or
 * less changes everything after it.
 */
#include "bake/sounds/grains.h"

#include <cmath>
#include <numbers>
#include <random>

namespace {

/// Numbers from 0 to 1. The standard distributions differ between libraries; the engines do not.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}
  double operator()() { return engine_() / double(std::mt19937::max()); }

 private:
  std::mt19937 engine_;
};

/// `shape(seconds)` dying away, until it cannot be heard.
Wave Grain(double strength, double decaySeconds, auto shape) {
  Wave grain;
  // Seven decay times bring the level down to e^-7, about 0.0009 or -61 dB.
  grain.samples.resize(grain.SamplesIn(7 * decaySeconds));
  for (size_t i = 0; i < grain.samples.size(); ++i) {
    const double t = double(i) / Wave::kRate;
    grain.samples[i] = strength * std::exp(-t / decaySeconds) * shape(t);
  }
  return grain;
}

Wave Scatter(double seconds, double perSecond, auto makeGrain) {
  Dice dice(std::lround(seconds * 1000 + perSecond));
  Wave wave;
  // Gaps run from 0.1 to 1.9 times the mean: at 40 a second, from 2.5 to 47.5 ms. They are never
  // zero, so the loop ends.
  for (double at = 0; at < seconds; at += (0.1 + 1.8 * dice()) / perSecond) wave.Add(makeGrain(dice), at);
  return wave;
}

}  // namespace

Wave Crackle(double seconds, double perSecond, double decaySeconds) {
  return Scatter(seconds, perSecond, [=](Dice& dice) {
    const double mostlyFaint = 0.1 + std::pow(dice(), 4);
    return Grain(mostlyFaint, decaySeconds, [&](double) { return 2 * dice() - 1; });
  });
}

Wave Bubbles(double seconds, double perSecond, double lowHertz, double highHertz) {
  return Scatter(seconds, perSecond, [=](Dice& dice) {
    // Spreads the pitches evenly by interval, not by hertz: between 200 and 800, a draw of 0.5
    // gives 400.
    const double hertz = lowHertz * std::pow(highHertz / lowHertz, dice());
    const double decaySeconds = 0.006 + 6 / hertz;
    return Grain(0.3 + 0.7 * dice(), decaySeconds, [=](double t) {
      // The phase has a term in t squared, so the pitch at `t` is hertz * (1 + 0.2 * t /
      // decaySeconds), 20% higher after one decay time.
      return std::sin(2 * std::numbers::pi * hertz * t * (1 + 0.1 * t / decaySeconds));
    });
  });
}
