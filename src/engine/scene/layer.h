#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

struct Data;

/// The number of a named layer, 0 to 31. "Default" is 0; other names are numbered as they first appear.
int LayerIndex(std::string_view name);

/// A set of layers; all of them unless said otherwise. In a scene: a name or a list of names.
struct LayerMask {
  std::uint32_t bits = ~0u;

  static LayerMask Of(std::initializer_list<std::string_view> names);
  bool Contains(int layer) const { return (bits >> layer) & 1; }
};

void Read(const Data& data, LayerMask& mask);
