/*
 * Measures and edits interleaved samples in memory. Edits move sound by whole frames, one sample
 * for each channel, since a shift by a single sample would mix up the channels. Silence measures
 * as minus infinity decibels, which a caller has to rule out before working out a gain from it.
 */
#include "bake/sounds/wave.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double kLoudnessSeconds = 0.2;
constexpr double kSilenceDb = -70;
constexpr double kInaudibleBelowPeakDb = 42;

double ToDecibels(double amplitude) { return 20 * std::log10(amplitude); }
double ToAmplitude(double decibels) { return std::pow(10, decibels / 20); }
double Square(double x) { return x * x; }

}  // namespace

size_t Wave::SamplesIn(double seconds) const { return std::lround(seconds * kRate) * channels; }

double Wave::PeakDb() const {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return ToDecibels(peak);
}

double Wave::LoudnessDb() const {
  const size_t window = SamplesIn(kLoudnessSeconds);
  double energy = 0, most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Keeps a running sum over the window: the new sample goes in and the one that falls out is
    // taken off. A shorter sound is still divided by the full window, so 0.05 s of steady tone
    // reads 6 dB lower than 0.2 s of it.
    energy += Square(samples[i]) - (i < window ? 0 : Square(samples[i - window]));
    most = std::max(most, energy);
  }
  return ToDecibels(std::sqrt(most / window));
}

void Wave::RequireSound() const {
  if (PeakDb() < kSilenceDb) throw std::runtime_error("the sound is silent");
}

void Wave::Amplify(double decibels) {
  const float gain = ToAmplitude(decibels);
  for (float& sample : samples) sample *= gain;
}

void Wave::Add(const Wave& other, double atSeconds) {
  const size_t first = SamplesIn(atSeconds);
  samples.resize(std::max(samples.size(), first + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[first + i] += other.samples[i];
}

void Wave::TrimSilence() {
  const auto audible = [least = ToAmplitude(PeakDb() - kInaudibleBelowPeakDb)](float sample) {
    return std::abs(sample) >= least;
  };
  // Rounds down to whole frames: of 7 quiet stereo samples, 6 are dropped.
  const auto wholeFrames = [this](ptrdiff_t count) { return count - count % channels; };
  const auto tail = std::find_if(samples.rbegin(), samples.rend(), audible) - samples.rbegin();
  samples.resize(samples.size() - wholeFrames(tail));
  const auto head = std::ranges::find_if(samples, audible) - samples.begin();
  samples.erase(samples.begin(), samples.begin() + wholeFrames(head));
}

void Wave::WrapAround(double seconds) {
  const size_t length = SamplesIn(seconds);
  if (length == 0) return samples.clear();
  // With a length of 1 s, what sounds at 2.3 s is added at 0.3 s. Sums go to places before
  // `length` and are read from places after it, so nothing is added twice.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}
