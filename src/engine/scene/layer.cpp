/*
 * Numbers layer names in order of first use and builds masks from those numbers.
 */
#include "engine/scene/layer.h"

#include "engine/core/data.h"

int LayerIndex(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  const int index = std::ranges::find(names, name) - names.begin();
  // An unseen name gets the list's size as index: with 32 names known that is 32, one past a
  // mask's last bit.
  if (index == 32) throw GameError("too many layers: " + std::string(name));
  if (index == std::ssize(names)) names.emplace_back(name);
  return index;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  for (std::string_view name : names) mask.bits |= 1u << LayerIndex(name);
  return mask;
}

void Read(const Data& data, LayerMask& mask) {
  mask.bits = 0;
  for (const Data& name : data.Elements()) mask.bits |= 1u << LayerIndex(name.Text());
}
