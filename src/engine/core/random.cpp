/*
 * Produces numbers by the SplitMix64 method: the state moves by a fixed step, and a scrambled copy
 * is returned.
 */
#include "engine/core/random.h"

std::uint32_t RandomStream::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return (z ^ (z >> 31)) >> 32;
}

int RandomStream::Range(int min, int max) {
  // Widened to 64 bits, as the distance between two ints can overflow an int.
  return max <= min ? min : static_cast<int>(min + Next() % (std::int64_t{max} - min));
}

// A float holds 24 bits exactly, so the largest result stays below 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

RandomStream& Random() {
  static RandomStream stream;
  return stream;
}
