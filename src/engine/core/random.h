#pragma once

#include <cstdint>
#include <iterator>

/// A stream of random numbers that is the same on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From 0 up to but not including 1.
  float Value();

  template <class List>
  auto Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

/// The game's stream: `Random().Range(0, 3)`.
RandomStream& Random();
