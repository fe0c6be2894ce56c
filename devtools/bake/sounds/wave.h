#pragma once

#include <cstddef>
#include <vector>

/// Sound in memory. Full scale is 1, and decibels are measured from there.
struct Wave {
  static constexpr int kRate = 44100;

  int channels = 1;
  std::vector<float> samples;  ///< Interleaved.

  double Seconds() const { return double(samples.size()) / channels / kRate; }
  /// How many samples, over all channels, last that long.
  size_t SamplesIn(double seconds) const;
  double PeakDb() const;
  /// The RMS level of the loudest fifth of a second, which is about how loud a short sound seems.
  double LoudnessDb() const;
  /// Throws if there is nothing to hear.
  void RequireSound() const;

  void Amplify(double decibels);
  /// Mixes in a wave with as many channels, growing if need be.
  void Add(const Wave& other, double atSeconds);
  /// Drops what is too quiet to hear at both ends.
  void TrimSilence();
  /// Makes it exactly that long. What rings on past the end is mixed into the start, so it loops seamlessly.
  void WrapAround(double seconds);
};
